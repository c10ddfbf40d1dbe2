/*
 * Tests how a player's saved games are collected from the per-kind statistics files
 * gra1.xml..gra10.xml into a fixed-size ListaZapisow. The fixture writes board files for ten kinds
 * into a program folder and statistics into a test profile. PlikListyZapisow opens the files kind
 * by kind, selects the player's saves and fills the list. Entries are WpisZapisu values, read here
 * as kind, player, board number and difficulty. The filler Smiec shows which entries a call wrote
 * or cleared. Damaged files are repaired or set aside while the other kinds are still listed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/lista_zapisow.h"
#include "data/zapytania.h"
#include "folder_tymczasowy.h"
#include "plansze_testowe.h"
#include "profil_testowy.h"

using namespace tarsel;

namespace {

// Boards 10k+1 .. 10k+3 of kind k (easy, medium, hard), no records.
std::vector<PlanszaTestowa> PlanszeRodzaju(int rodzaj) {
  // Example: kind 3 gives boards 31, 32 and 33 with difficulties 0, 1 and 2.
  return {{10 * rodzaj + 1, 0}, {10 * rodzaj + 2, 1}, {10 * rodzaj + 3, 2}};
}

// A program folder with the board files of all ten kinds.
class ProgramTestowy {
 public:
  // Kinds 1..10 match the range that WypelnijListeZapisow accepts.
  ProgramTestowy() {
    for (int k = 1; k <= 10; ++k)
      folder_.Zapisz("Plansza/plansza" + std::to_string(k) + ".xml", TekstPlikuPlansz(PlanszeRodzaju(k)));
  }
  const std::filesystem::path& Sciezka() const { return folder_.Sciezka(); }

 private:
  FolderTymczasowy folder_;
};

class ListaZapisowTest : public ::testing::Test {
 protected:
  // Writes the statistics files of the kinds given, with the records given
  // per board number; the other kinds have none yet.
  void ZapiszStatystyki(const std::map<int, std::map<int, std::vector<RekordTestowy>>>& rekordy) {
    // Kinds missing from rekordy get no gra file here, and boards without an entry keep no
    // records.
    for (const auto& [rodzaj, naPlanszach] : rekordy) {
      std::vector<PlanszaTestowa> plansze = PlanszeRodzaju(rodzaj);
      for (PlanszaTestowa& p : plansze)
        if (naPlanszach.contains(p.nr)) p.rekordy = naPlanszach.at(p.nr);
      profil.ZapiszGra("gra" + std::to_string(rodzaj) + ".xml", TekstPlikuStatystyk(plansze));
    }
  }

  // Declared before profil, which is built from its path.
  ProgramTestowy program;
  ProfilTestowy profil{program.Sciezka()};
  PlikListyZapisow plik;
  // Held on the heap. The list has PozycjiListyZapisow entries, which the clearing test shows to
  // be 10001.
  std::unique_ptr<ListaZapisow> lista = std::make_unique<ListaZapisow>();
};

// No real entry has these values, so any entry still equal to it was not touched.
const WpisZapisu Smiec{99, 99, 99, 99};

}  // namespace

TEST(ZapytanieZapisanychGier, Tekst) {
  EXPECT_EQ(ZapytanieZapisanychGier(5), "//GRACZ[(NR_GRACZA=5)and not(IL_ZAPISOW=0)]/parent::SUDOKU");
}

TEST_F(ListaZapisowTest, ZapisyWRodzajach3I9PoKolei) {
  ZapiszStatystyki({
      {3, {{33, {{.gracz = 5, .il_zapisow = 1}}}, {31, {{.gracz = 7, .il_zapisow = 2}, {.gracz = 5, .il_zapisow = 2}}},
           {32, {{.gracz = 5, .il_prob = 4}, {.gracz = 7, .il_zapisow = 1}}}}},
      {9, {{92, {{.gracz = 5, .il_zapisow = 3}}}}},
  });
  lista->fill(Smiec);
  EXPECT_EQ(plik.ZbierzListeZapisow(profil.foldery, 5, *lista), 3);
  // Saves are listed kind by kind and, within a kind, in file order: board 31 comes before 33,
  // while 32 has only attempts. Difficulty comes from the board; for example, 33 is hard (2).
  const WpisZapisu oczekiwane[] = {{3, 5, 31, 0}, {3, 5, 33, 2}, {9, 5, 92, 1}};
  // Entries past the returned count are reset to WpisZapisu{} rather than left as filler.
  for (int i = 0; i < PozycjiListyZapisow; ++i)
    ASSERT_EQ((*lista)[i], i < 3 ? oczekiwane[i] : WpisZapisu{}) << i;

  EXPECT_EQ(plik.ZbierzListeZapisow(profil.foldery, 7, *lista), 2);
  EXPECT_EQ((*lista)[0], (WpisZapisu{3, 7, 31, 0}));
  EXPECT_EQ((*lista)[1], (WpisZapisu{3, 7, 32, 1}));
  // The list is cleared even when no saves are found.
  EXPECT_EQ(plik.ZbierzListeZapisow(profil.foldery, 8, *lista), 0);
  EXPECT_EQ((*lista)[0], WpisZapisu{});
}

TEST_F(ListaZapisowTest, CzySaZapisaneGry) {
  const struct {
    const char* opis;
    std::map<int, std::map<int, std::vector<RekordTestowy>>> rekordy;
    bool sa;
    int plikowStatystyk;  // gra<N>.xml present afterwards
  } przypadki[] = {
      {"nowy profil", {}, false, 10},
      {"zapis w rodzaju 2", {{2, {{23, {{.gracz = 5, .il_zapisow = 1}}}}}}, true, 2},
      {"zapis w rodzaju 10", {{10, {{101, {{.gracz = 5, .il_zapisow = 1}}}}}}, true, 10},
      {"tylko inny gracz", {{4, {{41, {{.gracz = 7, .il_zapisow = 1}}}}}}, false, 10},
      {"rekord bez zapisu", {{1, {{11, {{.gracz = 5, .il_prob = 2}}}}}}, false, 10},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Kinds are checked from 1 upward and the search stops at the first save; each missing gra
    // file met on the way is created. With a save in kind 2, only gra1 and gra2 exist afterwards.
    // Without any save for player 5, all ten exist.
    ZapiszStatystyki(p.rekordy);
    EXPECT_EQ(plik.CzySaZapisaneGry(profil.foldery, 5), p.sa);
    int plikow = 0;
    for (int k = 1; k <= 10; ++k) plikow += std::filesystem::exists(profil.Gra() / ("gra" + std::to_string(k) + ".xml"));
    EXPECT_EQ(plikow, p.plikowStatystyk);
    // The files are removed so each case starts with no statistics files.
    std::filesystem::remove_all(profil.Gra());
  }
}

TEST_F(ListaZapisowTest, UszkodzonyPlikJestNaprawiany) {
  ZapiszStatystyki({{9, {{91, {{.gracz = 5, .il_zapisow = 1}}}}}});
  // Truncated XML in kind 3 does not stop kind 9 from being listed.
  profil.ZapiszGra("gra3.xml", "<PLANSZE><SUDOKU>");
  EXPECT_EQ(plik.ZbierzListeZapisow(profil.foldery, 5, *lista), 1);
  EXPECT_EQ((*lista)[0], (WpisZapisu{9, 5, 91, 0}));
  // The damaged file is rebuilt, and a gra_tl3.xml file with content is present as well.
  EXPECT_NE(profil.Xml("gra3.xml"), "");
  EXPECT_NE(profil.Xml("gra_tl3.xml"), "");
}

// A saved game whose difficulty is out of range is left out, the others of
// the file stay listed.
TEST_F(ListaZapisowTest, TrudnoscPozaZakresemJestPomijana) {
  const std::string zapis = "<GRACZ><NR_GRACZA>5</NR_GRACZA><IL_ZAPISOW>1</IL_ZAPISOW></GRACZ>";
  // Both 3 and -1 lie outside the difficulties 0..2 that the boards use.
  for (const char* trudnosc : {"3", "-1"}) {
    SCOPED_TRACE(trudnosc);
    profil.ZapiszGra("gra1.xml", "<PLANSZE><SUDOKU><DANE><NR_PLANSZY>1</NR_PLANSZY><TRUDNOSC>" + std::string(trudnosc) +
                                     "</TRUDNOSC></DANE>" + zapis +
                                     "</SUDOKU><SUDOKU><DANE><NR_PLANSZY>2</NR_PLANSZY><TRUDNOSC>1</TRUDNOSC></DANE>" +
                                     zapis + "</SUDOKU></PLANSZE>");
    ZapiszStatystyki({{4, {{42, {{.gracz = 5, .il_zapisow = 1}}}}}});
    lista->fill(Smiec);
    // Board 1 is dropped, while board 2 of the same file and board 42 of kind 4 stay. The file is
    // not set aside.
    EXPECT_EQ(plik.ZbierzListeZapisow(profil.foldery, 5, *lista), 2);
    EXPECT_EQ((*lista)[0], (WpisZapisu{1, 5, 2, 1}));
    EXPECT_EQ((*lista)[1], (WpisZapisu{4, 5, 42, 1}));
    EXPECT_EQ((*lista)[2], WpisZapisu{});
    EXPECT_TRUE(plik.WezOdlozone().empty());
  }
}

// A statistics file whose numbers cannot be read is kept aside and rebuilt;
// the other kinds' saved games are still listed.
TEST_F(ListaZapisowTest, NieczytelnaLiczbaOdkladaPlik) {
  const struct {
    const char* opis;
    std::string dane;
    const char* fragment;
  } przypadki[] = {
      {"trudność nie jest liczbą", "<NR_PLANSZY>1</NR_PLANSZY><TRUDNOSC>1a</TRUDNOSC>",
       "element TRUDNOSC: '1a' nie jest poprawną liczbą całkowitą."},
      {"numer planszy za duży", "<NR_PLANSZY>4294967296</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC>",
       "element NR_PLANSZY: '4294967296' przekracza zakres liczby całkowitej."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // The file holds one save for player 5, so setting it aside costs exactly that entry.
    const std::string zly = "<PLANSZE><SUDOKU><DANE>" + p.dane +
                            "</DANE><GRACZ><NR_GRACZA>5</NR_GRACZA><IL_ZAPISOW>1</IL_ZAPISOW></GRACZ></SUDOKU></PLANSZE>";
    profil.ZapiszGra("gra1.xml", zly);
    ZapiszStatystyki({{4, {{42, {{.gracz = 5, .il_zapisow = 1}}}}}});
    EXPECT_EQ(plik.ZbierzListeZapisow(profil.foldery, 5, *lista), 1);
    EXPECT_EQ((*lista)[0], (WpisZapisu{4, 5, 42, 1}));
    // The set-aside record names the original path, a reason that includes the element name, and a
    // copy that still holds the bad text.
    const Odlozone odlozone = plik.WezOdlozone();
    ASSERT_GE(odlozone.size(), 1u);
    EXPECT_EQ(odlozone[0].plik, profil.Gra() / "gra1.xml");
    EXPECT_EQ(odlozone[0].powod, p.fragment);
    EXPECT_EQ(profil.Tresc(odlozone[0].odlozony.filename().string()), zly);
    std::filesystem::remove_all(profil.Gra());
  }
}

TEST_F(ListaZapisowTest, WypelnianieNieWychodziPozaListe) {
  ZapiszStatystyki({{1, {{11, {{.gracz = 5, .il_zapisow = 1}}}, {12, {{.gracz = 5, .il_zapisow = 1}}}}}});
  // Only kind 1 is open, with two saves selected: boards 11 and 12.
  plik.OtworzPlikListyZapisow(profil.foldery, "gra1.xml");
  plik.WybierzZapisaneGry(5);
  ASSERT_EQ(plik.LiczbaWybranych(), 2);

  lista->fill(Smiec);
  // Writing starts at list position pierwsza and stops at the list's end. From the last position
  // only selected entry 0 fits, so the entry before it stays Smiec.
  WypelnijListeZapisow(plik, *lista, 5, 1, PozycjiListyZapisow - 1, 1);
  EXPECT_EQ((*lista)[PozycjiListyZapisow - 1], (WpisZapisu{1, 5, 11, 0}));
  EXPECT_EQ((*lista)[PozycjiListyZapisow - 2], Smiec);
  // Starting just past the end, or with ostatnia -1, writes nothing and does not throw.
  WypelnijListeZapisow(plik, *lista, 5, 1, PozycjiListyZapisow, 1);
  WypelnijListeZapisow(plik, *lista, 5, 1, 0, -1);
  EXPECT_EQ((*lista)[0], Smiec);

  const struct {
    const char* opis;
    int rodzaj, pierwsza, ostatnia;
  } odrzucone[] = {
      {"rodzaj 0", 0, 0, 1},          {"rodzaj 11", 11, 0, 1},
      {"pierwsza ujemna", 1, -1, 1},  {"pierwsza za listą", 1, PozycjiListyZapisow + 1, 1},
      {"pierwsza INT_MAX", 1, INT_MAX, 0}, {"ostatnia poza wyborem", 1, 0, 2},
      {"ostatnia INT_MAX", 1, 0, INT_MAX},
  };
  // Errors: kinds outside 1..10, pierwsza below 0 or more than one past the list, ostatnia beyond
  // the last selected index, and the INT_MAX values.
  for (const auto& p : odrzucone) {
    SCOPED_TRACE(p.opis);
    EXPECT_THROW(WypelnijListeZapisow(plik, *lista, 5, p.rodzaj, p.pierwsza, p.ostatnia), BladDanych);
  }
}

TEST_F(ListaZapisowTest, ListaMiesciPierwsze10001Zapisow) {
  // 6000 saved games in each of kinds 1 and 2.
  for (int rodzaj : {1, 2}) {
    std::vector<PlanszaTestowa> plansze;
    // Board numbers are kind*10000+i, with difficulty i % 3.
    for (int i = 0; i < 6000; ++i) plansze.push_back({rodzaj * 10000 + i, i % 3, {{.gracz = 5, .il_zapisow = 1}}});
    profil.ZapiszGra("gra" + std::to_string(rodzaj) + ".xml", TekstPlikuStatystyk(plansze));
  }
  // There are 12000 saves but only 10001 fit. Kind 1 fills positions 0..5999, so 5999 holds board
  // 15999 with difficulty 5999 % 3 = 2. Kind 2 starts at 6000, and position 10000 holds board
  // 24000 with difficulty 4000 % 3 = 1.
  EXPECT_EQ(plik.ZbierzListeZapisow(profil.foldery, 5, *lista), PozycjiListyZapisow);
  EXPECT_EQ((*lista)[5999], (WpisZapisu{1, 5, 15999, 2}));
  EXPECT_EQ((*lista)[6000], (WpisZapisu{2, 5, 20000, 0}));
  EXPECT_EQ((*lista)[PozycjiListyZapisow - 1], (WpisZapisu{2, 5, 24000, 1}));
  EXPECT_TRUE(plik.CzySaZapisaneGry(profil.foldery, 5));
}

TEST(ListaZapisow, CzyszczenieNieWychodziPozaListe) {
  auto lista = std::make_unique<ListaZapisow>();
  const struct {
    int ostatnia;
    int wyczyszczonych;
  } przypadki[] = {{-1, 0}, {INT_MIN, 0}, {0, 1}, {10000, 10001}, {10001, 10001}, {INT_MAX, 10001}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.ostatnia);
    lista->fill(Smiec);
    WyczyscListeZapisow(*lista, p.ostatnia);
    for (int i = 0; i < PozycjiListyZapisow; ++i)
      ASSERT_EQ((*lista)[i], i < p.wyczyszczonych ? WpisZapisu{} : Smiec) << i;
  }
}
