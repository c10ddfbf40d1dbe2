/*
 * Pushes the player file past its limits and checks that reading skips bad players rather than
 * failing, and that refusals change nothing. Each test writes dane.xml through FolderGraczy and
 * opens it. Opening reads the players into the tables and returns how many GRACZ elements were
 * skipped; the test then inspects the list, the active number and the document held in memory.
 * Player numbers from 1 to 10000 load and the list holds at most MaksLiczbaGraczy entries, while
 * skipped GRACZ elements stay in the document. A value that is not an integer makes WczytajGraczy
 * throw BladDanych and empties the tables.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/blad.h"
#include "folder_graczy.h"

using namespace tarsel;

namespace {

using Lista = std::vector<std::pair<int, std::string>>;

// n players numbered 1..n.
Lista Kolejni(int n) {
  Lista gracze;
  for (int i = 1; i <= n; ++i) gracze.emplace_back(i, "G" + std::to_string(i));
  return gracze;
}

// Refusals leave the tables and the document as they were.
struct Stan {
  Lista lista;
  int idGracza;
  std::string dokument;
  // Defaulted equality compares all three fields, so any change to the list, the active number or
  // the serialised root breaks it.
  bool operator==(const Stan&) const = default;
};

Stan StanPliku(const FolderGraczy& f) {
  // The root is serialised through XmlWezla, so a change anywhere in the document shows up, not
  // only a change in the tables.
  return {f.Lista(), f.plik.IDGracza(), XmlWezla(f.plik.Dokument().Korzen())};
}

}  // namespace

TEST(GranicePlikuGraczy, NietypowaZawartoscWczytujeSieZPominieciami) {
  // An empty NR_GRACZ_AKTYWNY reads as 0 and an empty NAZWA as an empty name. A GRACZ with no
  // readable number is skipped, and so are 0, -3, 10001 and 2147483647, while 10000 and 1 load; a
  // repeated 2 keeps the first. The active number is kept when it lies in 0..10000, even with no
  // such player (3 with only player 1), and becomes 0 otherwise (20000, -1). A GRACZ nested inside
  // another element is still found.
  const struct {
    std::string xml;
    Lista lista;
    int idGracza;
    int pominiete;
  } przypadki[] = {
      {"<ROOT><GRACZ><NR_GRACZA>2</NR_GRACZA><NAZWA>Ewa</NAZWA></GRACZ></ROOT>", {{2, "Ewa"}}, 0, 0},
      {"<ROOT><DANE><NR_GRACZ_AKTYWNY/></DANE><GRACZ><NR_GRACZA>2</NR_GRACZA><NAZWA/><SKORKA/></GRACZ></ROOT>",
       {{2, ""}}, 0, 0},
      {"<ROOT><GRACZ><NAZWA>Bez numeru</NAZWA></GRACZ><GRACZ><NR_GRACZA/><NAZWA>Pusty</NAZWA></GRACZ></ROOT>",
       {}, 0, 2},
      {PlikGraczyXml(2, 0, {{0, "Zero"}, {-3, "Ujemny"}, {10001, "Za duzy"}, {2147483647, "Max"}, {2, "Ewa"}}),
       {{2, "Ewa"}}, 2, 4},
      {PlikGraczyXml(10000, 0, {{10000, "Ostatni"}, {1, "Pierwszy"}}),
       {{10000, "Ostatni"}, {1, "Pierwszy"}}, 10000, 0},
      {PlikGraczyXml(2, 0, {{2, "Ewa"}, {3, "Jan"}, {2, "Ola"}}), {{2, "Ewa"}, {3, "Jan"}}, 2, 1},
      {PlikGraczyXml(20000, 0, {{1, "Ala"}}), {{1, "Ala"}}, 0, 0},
      {PlikGraczyXml(-1, 0, {{1, "Ala"}}), {{1, "Ala"}}, 0, 0},
      {PlikGraczyXml(3, 0, {{1, "Ala"}}), {{1, "Ala"}}, 3, 0},
      {"<ROOT><DANE/><X><GRACZ><NR_GRACZA>4</NR_GRACZA><NAZWA>Gleboko</NAZWA></GRACZ></X></ROOT>",
       {{4, "Gleboko"}}, 0, 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.xml);
    FolderGraczy f;
    f.Zapisz(p.xml);
    EXPECT_EQ(f.Otworz(), p.pominiete);
    EXPECT_EQ(f.Lista(), p.lista);
    EXPECT_EQ(f.plik.IDGracza(), p.idGracza);
    // Skipped GRACZ elements stay in the document, so it holds every listed player plus every
    // skipped one.
    EXPECT_EQ(f.plik.ElementyGraczy().size(), p.lista.size() + p.pominiete);
    // Each listed player must also be reachable by its own number.
    for (const auto& [n, nazwa] : p.lista) EXPECT_EQ(f.plik.Gracz(n).id_gracza, n);
  }
}

TEST(GranicePlikuGraczy, WartoscNieCalkowitaToBladIPustaTabela) {
  const struct {
    std::string xml;
    const char* gdzie;
  } przypadki[] = {
      {"<ROOT><DANE><NR_GRACZ_AKTYWNY>abc</NR_GRACZ_AKTYWNY></DANE></ROOT>", "element NR_GRACZ_AKTYWNY:"},
      {"<ROOT><GRACZ><NR_GRACZA>1</NR_GRACZA></GRACZ><GRACZ><NR_GRACZA>x</NR_GRACZA></GRACZ></ROOT>",
       "2. GRACZ, element NR_GRACZA:"},
      {"<ROOT><GRACZ><NR_GRACZA>99999999999</NR_GRACZA></GRACZ></ROOT>", "1. GRACZ, element NR_GRACZA:"},
      {"<ROOT><GRACZ><NR_GRACZA>7</NR_GRACZA><SKORKA>1e3</SKORKA></GRACZ></ROOT>",
       "gracz 7: element SKORKA:"},
      {"<ROOT><GRACZ><NR_GRACZA>7</NR_GRACZA><SUD_PLANSZA4><WYB_TRUDNOSC>-</WYB_TRUDNOSC></SUD_PLANSZA4>"
       "</GRACZ></ROOT>",
       "gracz 7: element SUD_PLANSZA4/WYB_TRUDNOSC:"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.xml);
    FolderGraczy f;
    // A valid file with two players is loaded first, so the checks after the throw prove that a
    // failed read clears the earlier tables instead of keeping them.
    f.Zapisz(PlikGraczyXml(1, 2, {{1, "Ala"}, {2, "Ola"}}));
    f.Otworz();
    ASSERT_EQ(f.plik.IloscGraczy(), 2);
    f.Zapisz(p.xml);
    // OtworzPlikGraczy only parses. Calling WczytajGraczy directly, not through Otworz, lets the
    // BladDanych reach the test before any repair.
    ASSERT_EQ(f.plik.OtworzPlikGraczy(), Otwarty);
    try {
      f.plik.WczytajGraczy();
      ADD_FAILURE() << "no error";
    } catch (const BladDanych& b) {
      const std::string_view tekst = b.what();
      // rfind(..., 0) == 0 is a prefix check: the message starts with the file path and then the
      // place. The place is the GRACZ ordinal while the number is still unknown (2. GRACZ), or
      // gracz 7 once it is known, with a slash path for nested elements; 99999999999 counts as not
      // an integer, like 1e3 and -.
      EXPECT_EQ(tekst.rfind("Plik graczy " + f.plik.SciezkaPliku().string() + ": " + p.gdzie, 0), 0u)
          << tekst;
    }
    EXPECT_EQ(f.plik.IloscGraczy(), 0);
    EXPECT_EQ(f.plik.IDGracza(), 0);
    EXPECT_EQ(f.plik.Gracz(1), TGracz{});
    EXPECT_TRUE(f.plik.ElementyGraczy().empty());
  }
}

TEST(GranicePlikuGraczy, DodajGraczaOdmawiaPozaGranicami) {
  // Last number 10000 gives 10001, and last 0 with highest 9990 also gives 10001. The skipped
  // 20000 still counts and gives 20011, and last 2147483647 gives 2147483648, so the number is
  // formed without int overflow. A list already holding MaksLiczbaGraczy players is refused by
  // size, even when more GRACZ elements were skipped.
  const struct {
    std::string xml;
    const char* tekst;
  } przypadki[] = {
      {PlikGraczyXml(1, 10000, {{1, "Ala"}}),
       "Nie można dodać gracza: jego numer (10001) przekroczyłby 10000."},
      {PlikGraczyXml(1, 0, {{9990, "Ala"}}),
       "Nie można dodać gracza: jego numer (10001) przekroczyłby 10000."},
      {PlikGraczyXml(1, 0, {{1, "Ala"}, {20000, "Poza tabela"}}),
       "Nie można dodać gracza: jego numer (20011) przekroczyłby 10000."},
      {PlikGraczyXml(1, 2147483647, {}),
       "Nie można dodać gracza: jego numer (2147483648) przekroczyłby 10000."},
      {PlikGraczyXml(1, 0, Kolejni(MaksLiczbaGraczy)),
       "Nie można dodać gracza: lista mieści najwyżej 1001 graczy."},
      {PlikGraczyXml(1, 0, Kolejni(MaksLiczbaGraczy + 2)),
       "Nie można dodać gracza: lista mieści najwyżej 1001 graczy."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    FolderGraczy f;
    f.Zapisz(p.xml);
    f.Otworz();
    // State is captured after opening, so the comparison covers only what the refused DodajGracza
    // might have changed.
    const Stan przed = StanPliku(f);
    try {
      f.plik.DodajGracza("Nowy");
      ADD_FAILURE() << "added";
    } catch (const BladDanych& b) {
      EXPECT_EQ(std::string(b.what()), p.tekst);
    }
    EXPECT_EQ(StanPliku(f), przed);
  }
}

TEST(GranicePlikuGraczy, PelnaListaIPominieciGraczePozaNia) {
  FolderGraczy f;
  // The first MaksLiczbaGraczy GRACZ elements fill the list, ending at 1001, and the last two are
  // skipped.
  f.Zapisz(PlikGraczyXml(1, 0, Kolejni(MaksLiczbaGraczy + 2)));
  EXPECT_EQ(f.Otworz(), 2);
  EXPECT_EQ(f.plik.IloscGraczy(), MaksLiczbaGraczy);
  EXPECT_EQ(f.Lista().back(), (std::pair<int, std::string>{1001, "G1001"}));
  // A skipped player's number still has a slot, but it reads as a default player.
  EXPECT_EQ(f.plik.Gracz(1002), TGracz{});
  // A skipped player's element is never written over nor removed.
  f.plik.Gracz(1002).nazwa = "Nadpisany";
  f.plik.ZapiszGracza(1002);
  f.plik.UsunGracza(1002, 1);
  EXPECT_EQ(XmlWezla(f.plik.ElementyGraczy()[1001]),
            "<GRACZ><NR_GRACZA>1002</NR_GRACZA><NAZWA>G1002</NAZWA></GRACZ>");
  EXPECT_EQ(f.plik.ElementyGraczy().size(), MaksLiczbaGraczy + 2u);
  // Removing one makes room for the next in the file.
  f.plik.UsunGracza(1, 2);
  EXPECT_EQ(f.Lista().back(), (std::pair<int, std::string>{1002, "G1002"}));
  EXPECT_EQ(f.plik.IDGracza(), 2);
}

TEST(GranicePlikuGraczy, PowtorzonyNumerToPierwszyGracz) {
  FolderGraczy f;
  f.Zapisz(PlikGraczyXml(2, 3, {{2, "Ewa"}, {3, "Jan"}, {2, "Ola"}}));
  // Numbers 2, 3, 2: the repeated 2 is skipped, so Otworz returns 1.
  EXPECT_EQ(f.Otworz(), 1);
  // Renaming writes into the GRACZ the player was read from, so it survives the reload.
  f.plik.Gracz(2).nazwa = "Iza";
  f.plik.ZapiszGracza(2);
  EXPECT_EQ(f.Lista(), (Lista{{2, "Iza"}, {3, "Jan"}}));
  EXPECT_EQ(XmlWezla(f.plik.ElementyGraczy()[2]),
            "<GRACZ><NR_GRACZA>2</NR_GRACZA><NAZWA>Ola</NAZWA></GRACZ>");
  // The next number is above every GRACZ, the repeated one included.
  f.plik.DodajGracza("Nowy");
  // The last number 3 is not below the highest GRACZ number 3, so the new player gets 4.
  EXPECT_EQ(f.plik.IDGracza(), 4);
  // Deleting removes the first; the repeat then becomes the player.
  f.plik.UsunGracza(2, 3);
  // The list follows document order, and Nowy was appended after the repeated Ola.
  EXPECT_EQ(f.Lista(), (Lista{{3, "Jan"}, {2, "Ola"}, {4, "Nowy"}}));
  EXPECT_EQ(f.plik.IDGracza(), 3);
}

TEST(GranicePlikuGraczy, GraczBezSudPlanszaZapisujeSieIWraca) {
  FolderGraczy f;
  f.Zapisz(PlikGraczyXml(4, 4, {{4, "Ewa"}}));
  f.Otworz();
  // PlikGraczyXml writes no SUD_PLANSZA elements, so every board entry reads as zeros.
  EXPECT_EQ(f.plik.Gracz(4).sud_plansza[10], (std::array<std::int32_t, 3>{0, 0, 0}));
  f.plik.Gracz(4).sud_plansza[10][2] = 7;
  f.plik.Gracz(4).sud_trudnosc[1] = 2;
  const TGracz zmieniony = f.plik.Gracz(4);
  f.plik.ZapiszGracza(4);
  // A second folder reads the saved file from scratch, which proves the change reached the disk
  // and not only memory.
  FolderGraczy g;
  g.Zapisz(f.Plik());
  g.Otworz();
  EXPECT_EQ(g.plik.Gracz(4), zmieniony);
  const pugi::xml_node gracz = g.plik.ElementyGraczy()[0];
  // Saving must have created a SUD_PLANSZA element for each kind from 1 to LiczbaRodzajow.
  for (int k = 1; k <= LiczbaRodzajow; ++k)
    EXPECT_TRUE(gracz.child(("SUD_PLANSZA" + std::to_string(k)).c_str())) << k;
}

TEST(GranicePlikuGraczy, BezOtwartegoPlikuNicSieNieZapisuje) {
  // Before any file is opened, writes throw, reading finds no players, and nothing is created on
  // disk.
  FolderGraczy f;
  EXPECT_THROW(f.plik.DodajGracza("Ala"), BladDanych);
  EXPECT_THROW(f.plik.ZapiszAktywnegoGracza(), BladDanych);
  EXPECT_THROW(f.plik.ZapiszGracza(1), BladDanych);
  EXPECT_EQ(f.plik.WczytajGraczy(), 0);
  EXPECT_EQ(f.plik.IloscGraczy(), 0);
  EXPECT_FALSE(TrescPliku(f.plik.SciezkaPliku()));
}

TEST(GranicePlikuGraczy, GraczWNumerzeAktywnegoZnikaZTabelPrzyJegoZapisie) {
  FolderGraczy f;
  f.Zapisz(
      "<ROOT><DANE><NR_GRACZ_AKTYWNY><GRACZ><NR_GRACZA>3</NR_GRACZA></GRACZ></NR_GRACZ_AKTYWNY></DANE>"
      "<GRACZ><NR_GRACZA>5</NR_GRACZA><NAZWA>Ewa</NAZWA></GRACZ></ROOT>");
  f.Otworz();
  // The GRACZ inside NR_GRACZ_AKTYWNY is read as a player 3 without a name, and the active number
  // also reads as 3.
  ASSERT_EQ(f.Lista(), (Lista{{3, ""}, {5, "Ewa"}}));
  ASSERT_EQ(f.plik.IDGracza(), 3);
  // Writing the active number replaces the GRACZ of player 3 held in it.
  f.plik.UstawIDGracza(5);
  f.plik.ZapiszAktywnegoGracza();
  const std::string dokument =
      "<ROOT><DANE><NR_GRACZ_AKTYWNY>5</NR_GRACZ_AKTYWNY></DANE>"
      "<GRACZ><NR_GRACZA>5</NR_GRACZA><NAZWA>Ewa</NAZWA></GRACZ></ROOT>";
  EXPECT_EQ(XmlWezla(f.plik.Dokument().Korzen()), dokument);
  ASSERT_EQ(f.Lista(), (Lista{{5, "Ewa"}}));
  ASSERT_EQ(f.plik.ElementyGraczy().size(), 1u);
  // The write reloads the tables and finds no player 3, so its slot is empty.
  EXPECT_EQ(f.plik.Gracz(3), TGracz{});
  EXPECT_EQ(f.plik.IDGracza(), 5);
  // Player 3 is gone: saving and removing it touch nothing.
  f.plik.ZapiszGracza(3);
  f.plik.UsunGracza(3, 5);
  EXPECT_EQ(XmlWezla(f.plik.Dokument().Korzen()), dokument);
  EXPECT_EQ(f.Lista(), (Lista{{5, "Ewa"}}));
}
