// The players at start-up: the dialog only when there is not exactly one.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "dialog_testowy.h"
#include "dialogs/poczatek_graczy.h"
#include "folder_graczy.h"
#include "rozmowa_nagrywajaca.h"

using namespace tarsel;

namespace {

struct Przypadek {
  const char* opis;
  std::optional<std::string> plik;  // the player file; none: no file
  std::optional<WynikGraczy> odpowiedz;  // what the dialog answers; none: it must not run
  std::optional<bool> brakGraczy;        // what the dialog is told
  bool grac;
  int aktywny;
};

}  // namespace

TEST(PoczatkowaIloscGraczy, DialogTylkoGdyNieJedenGracz) {
  const Przypadek przypadki[] = {
      {"no file, a player added", std::nullopt, WynikGraczy::Wybrano, true, true, -1},
      {"no file, leaving", std::nullopt, WynikGraczy::WyjdzZGry, true, false, -1},
      {"one player, active", PlikGraczyXml(3, 3, {{3, "Ala"}}), std::nullopt, std::nullopt, true, 3},
      {"one player, none active", PlikGraczyXml(0, 3, {{3, "Ala"}}), std::nullopt, std::nullopt, true, 3},
      {"one player, a stale active number", PlikGraczyXml(7, 7, {{3, "Ala"}}), std::nullopt, std::nullopt, true, 3},
      {"two players", PlikGraczyXml(4, 4, {{3, "Ala"}, {4, "Ola"}}), WynikGraczy::Zamknieto, false, true, 4},
      {"one player below another root", "<GRACZE><GRACZ><NR_GRACZA>3</NR_GRACZA><NAZWA>Ala</NAZWA></GRACZ></GRACZE>",
       std::nullopt, std::nullopt, true, 3},
  };
  for (const Przypadek& p : przypadki) {
    FolderGraczy f;
    if (p.plik) f.Zapisz(*p.plik);
    std::optional<bool> powiedziano;
    RozmowaNagrywajaca rozmowa;
    DialogTestowy dialog{[&](bool brak) {
      powiedziano = brak;
      return p.odpowiedz.value_or(WynikGraczy::Wybrano);
    }};
    const bool grac = PoczatkowaIloscGraczy(f.plik, rozmowa, dialog);
    EXPECT_EQ(grac, p.grac) << p.opis;
    EXPECT_EQ(powiedziano, p.brakGraczy) << p.opis;
    if (p.aktywny >= 0) {
      EXPECT_EQ(f.plik.IDGracza(), p.aktywny) << p.opis;
    }
    EXPECT_FALSE(f.Plik() == "<no file>") << p.opis;  // a missing file was created
  }
}

// Two players and an active number that names neither: leaving the dialog
// without choosing plays as the selected player, never as nobody.
TEST(PoczatkowaIloscGraczy, NieaktualnyNumerPrzyDwochGraczachWybieraGracza) {
  FolderGraczy f;
  f.Zapisz(PlikGraczyXml(7, 7, {{4, "Ola"}, {3, "Ala"}}));
  RozmowaNagrywajaca rozmowa;
  DialogTestowy dialog{[&](bool brak) {
    EXPECT_FALSE(brak);
    ListaGraczy dialog(f.plik, rozmowa, brak);
    dialog.Otworz();
    EXPECT_TRUE(dialog.Zamknij());  // Esc on the list
    return dialog.Wynik();
  }};
  ASSERT_TRUE(PoczatkowaIloscGraczy(f.plik, rozmowa, dialog));
  EXPECT_EQ(f.plik.IDGracza(), 3) << "the first row, Ala";
  EXPECT_EQ(f.plik.Gracz(f.plik.IDGracza()).nazwa, "Ala");
  PlikGraczy zDysku(f.plik.foldery());
  zDysku.OtworzIWczytajGraczy();
  EXPECT_EQ(zDysku.IDGracza(), 3) << "saved";
  EXPECT_TRUE(rozmowa.komunikaty.empty());
}

// A player file with a number that cannot be read is kept aside, the player
// is told where, and the mended file keeps the player, who plays.
TEST(PoczatkowaIloscGraczy, NieczytelnyPlikGraczyJestOdkladany) {
  FolderGraczy f;
  const std::string zly = "<ROOT><DANE><NR_GRACZ_AKTYWNY>1x</NR_GRACZ_AKTYWNY></DANE>"
                          "<GRACZ><NR_GRACZA>1</NR_GRACZA><NAZWA>Ala</NAZWA></GRACZ></ROOT>";
  f.Zapisz(zly);
  RozmowaNagrywajaca rozmowa;
  std::optional<bool> powiedziano;
  DialogTestowy dialog{[&](bool brak) {
    powiedziano = brak;
    return WynikGraczy::Wybrano;
  }};
  EXPECT_TRUE(PoczatkowaIloscGraczy(f.plik, rozmowa, dialog));
  EXPECT_EQ(powiedziano, std::nullopt) << "one player: no dialog";
  EXPECT_EQ(f.plik.IDGracza(), 1);
  EXPECT_EQ(f.plik.Gracz(1).nazwa, "Ala");
  ASSERT_EQ(rozmowa.komunikaty.size(), 1u);
  const std::string& tekst = rozmowa.komunikaty[0].tekst;
  EXPECT_EQ(rozmowa.komunikaty[0].znak, ZnakBlad);
  for (const char* fragment : {"Dane/dane.xml ", "NR_GRACZ_AKTYWNY", "'1x'", " dane.xml.damaged-", "zastąpiono domyślnymi"})
    EXPECT_NE(tekst.find(fragment), std::string::npos) << fragment << " in " << tekst;
  int odlozonych = 0;
  for (const auto& w : std::filesystem::directory_iterator(f.plik.SciezkaPliku().parent_path()))
    if (w.path().filename().string().starts_with("dane.xml.damaged-")) {
      ++odlozonych;
      EXPECT_EQ(TrescPliku(w.path()), zly);
    }
  EXPECT_EQ(odlozonych, 1);
}
