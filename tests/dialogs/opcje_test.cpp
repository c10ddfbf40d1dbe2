// The options dialog's decisions: the marks set from the player, the
// choice rules, whether anything changed, storing, and the closing rule.
#include "dialogs/opcje.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/ustawienia.h"
#include "game/teksty.h"
#include "gra_testowa.h"
#include "tresc_pliku.h"

namespace {

using tarsel::IndeksParyOpcji;
using tarsel::Opcje;
using tarsel::TGracz;

// The names of the pairs whose marked image shows.
std::vector<std::string> Zaznaczone(const Opcje& o) {
  // Walks ParyOpcji by index, so the result lists marked pairs in table order.
  std::vector<std::string> z;
  for (std::size_t i = 0; i < tarsel::ParyOpcji.size(); ++i)
    if (o.Zaznaczona(static_cast<int>(i))) z.push_back(tarsel::ParyOpcji[i].nazwa);
  return z;
}

class OpcjeTest : public GraTestowa {
 protected:
  // Whether this file exists shows whether storing took place.
  std::filesystem::path Ustawienia() const { return foldery.Danych / "settings.ini"; }
  std::filesystem::path PlikGraczy() const { return foldery.Danych / "Dane" / "dane.xml"; }
  // An unknown pair name gives a negative index. ASSERT_GE then fails the test with the name and
  // leaves only this helper, so no click is sent.
  void Kliknij(Opcje& o, const char* para) {
    const int i = IndeksParyOpcji(para);
    ASSERT_GE(i, 0) << para;
    o.Kliknij(i);
  }
};

// Each row sets the player's fields and the update switch, then reads the marks. Symbols 0 and 1
// mark digits and letters, while 5 and -1 mark colours. Clock 0 and 1 mark per-game and total
// time, while 2 and -3 mark the clock. Double-click 0 marks continue and any other value marks new
// game. A full-screen setting never marks anything.
TEST_F(OpcjeTest, MarksFollowThePlayerAndTheUpdateSwitch) {
  const struct {
    int znaki, czas, dwuklik;
    bool proby, sukcesy, poddania, zapisy, pelny, aktualizacja;
    std::vector<std::string> zaznaczone;
  } przypadki[] = {
      {0, 0, 0, false, false, false, false, false, true, {"prz_cyfry", "prz_rozgrywki", "prz_kontynuuj", "prz_aktu1"}},
      {1, 1, 1, true, false, true, false, true, false,
       {"prz_litery", "prz_laczny", "prz_nowa", "prz_rozpoczete", "prz_poddane", "prz_aktu0"}},
      {5, 2, 7, false, true, false, true, false, true,
       {"prz_kolory", "prz_zegar", "prz_nowa", "prz_ukonczone", "prz_zapisane", "prz_aktu1"}},
      {-1, -3, -1, true, true, true, true, false, false,
       {"prz_kolory", "prz_zegar", "prz_nowa", "prz_rozpoczete", "prz_ukonczone", "prz_poddane", "prz_zapisane",
        "prz_aktu0"}},
  };
  for (const auto& p : przypadki) {
    TGracz& g = gra->Gracz();
    // The comma operators assign the fields one after another in a single statement.
    g.rodz_znakow = p.znaki, g.wyswietl_czas = p.czas, g.dwuklik_listy_gier = p.dwuklik;
    g.los_proby = p.proby, g.los_sukcesy = p.sukcesy, g.los_poddania = p.poddania, g.los_zapisy = p.zapisy;
    g.pelny_ekran = p.pelny;
    stan().FlagaAktualizacji = p.aktualizacja;
    Opcje o(*gra);
    o.Ustaw();
    // p.znaki is streamed only to say which row failed.
    EXPECT_EQ(Zaznaczone(o), p.zaznaczone) << p.znaki;
    EXPECT_FALSE(Opcje::Widoczna(IndeksParyOpcji("prz_fullscreen")));
  }
}

// The steps run in order on one dialog, so each expected list builds on the previous one.
TEST_F(OpcjeTest, OneOfGroupsKeepOneMarkSkipsToggleFullScreenIgnored) {
  Opcje o(*gra);
  o.Ustaw();
  const struct {
    const char* klik;
    std::vector<std::string> zaznaczone;
  } kroki[] = {
      {"prz_litery", {"prz_litery", "prz_rozgrywki", "prz_kontynuuj", "prz_aktu1"}},
      {"prz_litery", {"prz_litery", "prz_rozgrywki", "prz_kontynuuj", "prz_aktu1"}},
      {"prz_zegar", {"prz_litery", "prz_zegar", "prz_kontynuuj", "prz_aktu1"}},
      {"prz_nowa", {"prz_litery", "prz_zegar", "prz_nowa", "prz_aktu1"}},
      {"prz_poddane", {"prz_litery", "prz_zegar", "prz_nowa", "prz_poddane", "prz_aktu1"}},
      {"prz_zapisane", {"prz_litery", "prz_zegar", "prz_nowa", "prz_poddane", "prz_zapisane", "prz_aktu1"}},
      {"prz_poddane", {"prz_litery", "prz_zegar", "prz_nowa", "prz_zapisane", "prz_aktu1"}},
      {"prz_fullscreen", {"prz_litery", "prz_zegar", "prz_nowa", "prz_zapisane", "prz_aktu1"}},
      {"prz_aktu0", {"prz_litery", "prz_zegar", "prz_nowa", "prz_zapisane", "prz_aktu0"}},
      {"prz_cyfry", {"prz_cyfry", "prz_zegar", "prz_nowa", "prz_zapisane", "prz_aktu0"}},
  };
  for (const auto& k : kroki) {
    Kliknij(o, k.klik);
    EXPECT_EQ(Zaznaczone(o), k.zaznaczone) << "after " << k.klik;
  }
}

// Each row opens a fresh dialog from the unchanged default player. Clicking an already-marked
// one-of value, or the full-screen pair, counts as no change.
TEST_F(OpcjeTest, ChangedWhenAMarkDiffersFromItsStoredValue) {
  const struct {
    const char* klik;
    bool zmieniono;
  } przypadki[] = {{"prz_cyfry", false},     {"prz_litery", true},    {"prz_kolory", true},
                   {"prz_rozgrywki", false}, {"prz_laczny", true},    {"prz_zegar", true},
                   {"prz_kontynuuj", false}, {"prz_nowa", true},      {"prz_rozpoczete", true},
                   {"prz_ukonczone", true},  {"prz_poddane", true},   {"prz_zapisane", true},
                   {"prz_fullscreen", false}, {"prz_aktu1", false},   {"prz_aktu0", true}};
  for (const auto& p : przypadki) {
    Opcje o(*gra);
    o.Ustaw();
    EXPECT_FALSE(o.zmieniono_opcje());
    Kliknij(o, p.klik);
    EXPECT_EQ(o.zmieniono_opcje(), p.zmieniono) << p.klik;
  }
  // Stored update switch off: the yes mark differs.
  stan().FlagaAktualizacji = false;
  Opcje o(*gra);
  o.Ustaw();
  EXPECT_FALSE(o.zmieniono_opcje());
  Kliknij(o, "prz_aktu1");
  EXPECT_TRUE(o.zmieniono_opcje());
}

TEST_F(OpcjeTest, StoringWritesThePlayerTheStatisticsAndTheSettingsButNotThePlayerFile) {
  // The statistics file as before the board was opened: storing writes the
  // board's record back.
  Wybierz();
  // The statistics file is saved before a board is opened and written back after it, so the
  // on-disk record shows 0 tries. Storing must then write the board's record, which brings it to
  // 1.
  const auto statystyki = TrescPliku(foldery.Danych / "Gra" / "gra1.xml");
  ASSERT_TRUE(statystyki);
  ASSERT_TRUE(gra->OtworzNowaGre(2));
  std::ofstream(foldery.Danych / "Gra" / "gra1.xml", std::ios::binary) << *statystyki;
  ASSERT_EQ(WpisNaDysku(2).IL_PROB, 0);
  // Set so that storing visibly clears it: the full-screen mark is never set, so the stored value
  // is false.
  gra->Gracz().pelny_ekran = true;
  const auto graczePrzed = TrescPliku(PlikGraczy());
  ASSERT_TRUE(graczePrzed);
  Opcje o(*gra);
  o.Ustaw();
  for (const char* k : {"prz_kolory", "prz_laczny", "prz_nowa", "prz_rozpoczete", "prz_zapisane", "prz_aktu0"})
    Kliknij(o, k);
  o.zapisz_zmiany();
  EXPECT_FALSE(o.zmieniono_opcje());

  const TGracz& g = gra->Gracz();
  EXPECT_EQ(g.rodz_znakow, 2);
  EXPECT_EQ(g.wyswietl_czas, 1);
  EXPECT_EQ(g.dwuklik_listy_gier, 1);
  EXPECT_TRUE(g.los_proby);
  EXPECT_FALSE(g.los_sukcesy);
  EXPECT_FALSE(g.los_poddania);
  EXPECT_TRUE(g.los_zapisy);
  EXPECT_FALSE(g.pelny_ekran);
  EXPECT_FALSE(stan().FlagaAktualizacji);
  EXPECT_FALSE(tarsel::WczytajAktuInfo(foldery.Danych));
  // The player file on disk is byte-for-byte unchanged.
  EXPECT_EQ(TrescPliku(PlikGraczy()), graczePrzed);
  EXPECT_EQ(WpisNaDysku(2).IL_PROB, 1);
}

TEST_F(OpcjeTest, OpenAndCloseWithoutChangeAsksAndStoresNothing) {
  Otworz(1);
  // Differs from the never-set full-screen mark, yet still counts as no change, so closing asks
  // nothing.
  gra->Gracz().pelny_ekran = true;
  const TGracz przed = gra->Gracz();
  const auto statystyki = TrescPliku(foldery.Danych / "Gra" / "gra1.xml");
  ASSERT_TRUE(statystyki);
  Opcje o(*gra);
  o.Ustaw();
  o.Zamknij();
  EXPECT_TRUE(Powiedziane().pytania.empty());
  EXPECT_EQ(gra->Gracz(), przed);
  EXPECT_FALSE(std::filesystem::exists(Ustawienia()));
  EXPECT_EQ(TrescPliku(foldery.Danych / "Gra" / "gra1.xml"), statystyki);
}

TEST_F(OpcjeTest, AChangedClockAsksOnCloseCancelStoresNothingYesStores) {
  for (const bool odpowiedz : {false, true}) {
    // The fixture's conversation is shared by both passes, so its questions are cleared first.
    rozmowa.pytania.clear();
    const TGracz przed = gra->Gracz();
    Opcje o(*gra);
    o.Ustaw();
    Kliknij(o, "prz_laczny");
    rozmowa.odpowiedzi = {odpowiedz};
    o.Zamknij();
    EXPECT_TRUE(rozmowa.pytania.empty()) << "asked through the outbox";
    EXPECT_EQ(Powiedziane().pytania, std::vector<std::string>{std::string(tarsel::teksty::CzyZapisacZmiany)});
    EXPECT_TRUE(gra->skrzynka().Pusta());
    // A no answer leaves total time off (0). A yes answer stores 1 and also writes the settings
    // file.
    EXPECT_EQ(gra->Gracz().wyswietl_czas, odpowiedz ? 1 : 0);
    if (!odpowiedz) {
      EXPECT_EQ(gra->Gracz(), przed);
    }
    EXPECT_EQ(std::filesystem::exists(Ustawienia()), odpowiedz);
  }
}

TEST_F(OpcjeTest, SymbolsFiveMarksColoursAndAsksOnClose) {
  // Kind 5 shows the colours mark, but colours are stored as 2. The dialog therefore reports a
  // change before any click, and saying yes on close rewrites the kind as 2.
  gra->Gracz().rodz_znakow = 5;
  Opcje o(*gra);
  o.Ustaw();
  EXPECT_TRUE(o.Zaznaczona(IndeksParyOpcji("prz_kolory")));
  EXPECT_TRUE(o.zmieniono_opcje());
  rozmowa.odpowiedzi = {true};
  o.Zamknij();
  EXPECT_EQ(Powiedziane().pytania.size(), 1u);
  EXPECT_EQ(gra->Gracz().rodz_znakow, 2);
}

}  // namespace
