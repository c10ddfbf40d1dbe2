/*
 * Exercises PlikPlansz, which opens a board file from a program folder or from text, selects
 * boards by difficulty through an XPath query, and loads one selected board into a Model. Each
 * test opens a file, then calls WybierzPlansze, and only then calls WczytajPlansze with a position
 * inside that selection. Helpers build expected layers from screen-like strings. They also fill
 * every model layer with sentinel values, so a test can see which layers a load wrote and whether
 * a failed load wrote anything. Other helpers compose one-board XML with a chosen bad column, to
 * check each parse error message.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "board/model.h"
#include "data/plik_plansz.h"
#include "data/wiersz.h"
#include "data/zapytania.h"
#include "folder_tymczasowy.h"
#include "rozmowa_nagrywajaca.h"

using namespace tarsel;

namespace {

const char* const Pliki9x9 = "plansza2.xml";   // boards 101 (easy), 102, 103, 104
const char* const PlikPiecioKratowy = "plansza9.xml";  // boards 901, 902 (hard)

// Givens of the 9 x 9 boards as seen on screen: line y, character x.
const std::vector<std::string> Plansza101 = {
    "53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1",
    "7...2...6", ".6....28.", "...419..5", "....8..79",
};
// Expected givens of board 102, which is position 1 when all difficulties are selected; digit d
// sits at x = y = d - 1.
const std::vector<std::string> Plansza102 = {
    "1........", ".2.......", "..3......", "...4.....", "....5....",
    ".....6...", "......7..", ".......8.", "........9",
};

// Character x of line y goes to w[x][y], and '.' leaves 0. For example, the first line of
// Plansza101, "53..7....", sets w[0][0] = 5, w[1][0] = 3 and w[4][0] = 7. An empty vector yields
// an all-zero layer.
Warstwa<int> ZObrazka(const std::vector<std::string>& linie) {
  Warstwa<int> w{};
  for (int y = 0; y < static_cast<int>(linie.size()); ++y)
    for (int x = 0; x < static_cast<int>(linie[y].size()); ++x)
      if (linie[y][x] != '.') w[x][y] = linie[y][x] - '0';
  return w;
}

// 1 where the layer holds a digit.
Warstwa<int> Znaczniki(const Warstwa<int>& plansza) {
  Warstwa<int> w{};
  // Scans the whole Bok by Bok field, not only the 9 x 9 part, so givens anywhere on the larger
  // field are marked.
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) w[x][y] = plansza[x][y] != 0 ? 1 : 0;
  return w;
}

// Fills each column with the same value, so every cell holds wartosc; this works for int,
// ZbiorCyfr and std::string layers alike.
template <typename T>
Warstwa<T> Wypelniona(T wartosc) {
  Warstwa<T> w;
  for (auto& kolumna : w) kolumna.fill(wartosc);
  return w;
}

// A model whose every layer holds a value no board file gives it.
Model Wypelniony() {
  Model m;
  // Layers the loader leaves alone keep these values; WczytujePlanszeIStrukture compares them
  // against a fresh Wypelniony().
  m.Plansza = Wypelniona(4);
  m.Stale = Wypelniona(7);
  m.Rozwiazanie = Wypelniona(8);
  m.Kwadrat = Wypelniona(55);
  m.Strefa = Wypelniona(66);
  m.StrefaDod = Wypelniona(77);
  m.StrefaKolor = Wypelniona(88);
  m.Konflikty = Wypelniona(9);
  m.BezKandydatow = Wypelniona(9);
  // The raw bit patterns are nonzero, so a set that a load cleared would show up as a difference.
  m.Zajete = Wypelniona<ZbiorCyfr>(0x6);
  m.Kandydaci = Wypelniona<ZbiorCyfr>(0x18);
  m.Notatki = Wypelniona<std::string>("n");
  return m;
}

// Compares the twelve layers one at a time, so each mismatching layer is reported on its own.
void OczekujTegoSamego(const Model& a, const Model& b) {
  EXPECT_EQ(a.Plansza, b.Plansza);
  EXPECT_EQ(a.Stale, b.Stale);
  EXPECT_EQ(a.Rozwiazanie, b.Rozwiazanie);
  EXPECT_EQ(a.Kwadrat, b.Kwadrat);
  EXPECT_EQ(a.Strefa, b.Strefa);
  EXPECT_EQ(a.StrefaDod, b.StrefaDod);
  EXPECT_EQ(a.StrefaKolor, b.StrefaKolor);
  EXPECT_EQ(a.Konflikty, b.Konflikty);
  EXPECT_EQ(a.BezKandydatow, b.BezKandydatow);
  EXPECT_EQ(a.Zajete, b.Zajete);
  EXPECT_EQ(a.Kandydaci, b.Kandydaci);
  EXPECT_EQ(a.Notatki, b.Notatki);
}

int LiczbaZywych(const Model& m) {
  int n = 0;
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) n += m.Zywe(x, y);
  return n;
}

// A one-board file: each of the five layers has a valid column X_0 ("1" at
// y = 0), and `element` has `wiersz20` as its column X_20, read last.
std::string PlikZJednaPlansza(const std::string& element, const std::string& wiersz20) {
  // With twenty '.' separators the column has 21 fields: the '1' is field 0 and the others are
  // empty.
  const std::string jedynka = "1" + std::string(20, '.');
  // TRUDNOSC 0 makes the board easy, which matches the WybierzPlansze(true, false, false) that the
  // callers make.
  std::string xml = "<PLANSZE><SUDOKU><DANE><TRUDNOSC>0</TRUDNOSC></DANE>";
  // Every layer gets a valid X_0, so only the X_20 placed in `element` can be wrong, and it is
  // parsed after the valid columns.
  for (const std::string nazwa : {"PLANSZA", "KWADRAT", "STREFA", "STREFA_DOD", "STREFA_KOLOR"}) {
    xml += "<" + nazwa + "><X_0>" + jedynka + "</X_0>";
    if (nazwa == element) xml += "<X_20>" + wiersz20 + "</X_20>";
    xml += "</" + nazwa + ">";
  }
  return xml + "</SUDOKU></PLANSZE>";
}

// Each test gets a fresh loader, recording dialogue and temp folder; a test may open several files
// in turn on the same loader.
class PlikPlanszTest : public ::testing::Test {
 protected:
  // Opens a board file of the fixtures and selects the given difficulties.
  void Otworz(const char* nazwa, bool latwy, bool sredni, bool trudny) {
    // An ASSERT in a void helper returns only from the helper, so the calling test goes on after a
    // failed open.
    ASSERT_EQ(plik.OtworzPlikPlansz(TARSEL_FIXTURES, nazwa, rozmowa), Otwarty);
    plik.WybierzPlansze(latwy, sredni, trudny);
  }

  // Opens a board file written into a temp program folder as plansza1.xml.
  StatusOtwarcia OtworzTresc(const std::string& tresc) {
    folder.Zapisz("Plansza/plansza1.xml", tresc);
    return plik.OtworzPlikPlansz(folder.Sciezka(), "plansza1.xml", rozmowa);
  }

  // Starts from the sentinel model so the test can tell which layers the load wrote; a BladDanych
  // from the load ends the test.
  Model Wczytana(int pozycja) {
    Model m = Wypelniony();
    plik.WczytajPlansze(pozycja, m);
    return m;
  }

  // WczytajPlansze(pozycja) fails with a message holding fragment and
  // leaves the model as it was.
  void OczekujOdmowy(int pozycja, const std::string& fragment) {
    Model m = Wypelniony();
    try {
      plik.WczytajPlansze(pozycja, m);
      // Reached only when nothing was thrown; the model check below still runs.
      ADD_FAILURE() << "no error";
    } catch (const BladDanych& blad) {
      EXPECT_NE(std::string(blad.what()).find(fragment), std::string::npos) << blad.what();
    }
    // The sentinel comparison shows that a failed load writes nothing at all, not even the valid
    // X_0 columns parsed before the bad value.
    OczekujTegoSamego(m, Wypelniony());
  }

  std::vector<int> NumeryWybranych() const {
    std::vector<int> numery;
    // Reads NR_PLANSZY of each selected SUDOKU node, with -1 as the default.
    for (const pugi::xpath_node& w : plik.WybranePlansze()) numery.push_back(CzytajLiczbe(w.node(), "NR_PLANSZY", -1));
    return numery;
  }

  FolderTymczasowy folder;
  RozmowaNagrywajaca rozmowa;
  PlikPlansz plik;
};

}  // namespace

// The file is opened once and reselected for each case. The exact counts show that each selection
// replaces the previous one instead of adding to it.
TEST_F(PlikPlanszTest, WyborTrudnosci) {
  const struct {
    bool latwy, sredni, trudny;
    const char* zapytanie;
    std::vector<int> numery;
  } przypadki[] = {
      {false, true, false, "//SUDOKU[(DANE/TRUDNOSC=1)]", {102, 104}},
      {true, false, false, "//SUDOKU[(DANE/TRUDNOSC=0)]", {101}},
      {false, false, true, "//SUDOKU[(DANE/TRUDNOSC=2)]", {103}},
      {true, false, true, "//SUDOKU[(DANE/TRUDNOSC=0)or(DANE/TRUDNOSC=2)]", {101, 103}},
      {true, true, true, "//SUDOKU[(DANE/TRUDNOSC=0)or(DANE/TRUDNOSC=1)or(DANE/TRUDNOSC=2)]", {101, 102, 103, 104}},
  };
  Otworz(Pliki9x9, true, false, false);
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zapytanie);
    // Selected difficulties become TRUDNOSC=0, 1 or 2 alternatives in the order easy, medium,
    // hard, each in parentheses and joined by "or".
    EXPECT_EQ(ZapytanieTrudnosci(p.latwy, p.sredni, p.trudny), p.zapytanie);
    plik.WybierzPlansze(p.latwy, p.sredni, p.trudny);
    EXPECT_EQ(NumeryWybranych(), p.numery);
    EXPECT_EQ(plik.LiczbaPlansz(), static_cast<int>(p.numery.size()));
  }
  // Selecting boards shows no message.
  EXPECT_TRUE(rozmowa.komunikaty.empty());
}

TEST_F(PlikPlanszTest, BezWybranejTrudnosciZapytanieJestBledne) {
  Otworz(Pliki9x9, true, true, true);
  // With no difficulty chosen the query is rejected. The earlier selection of all four boards is
  // dropped as well, so the count becomes 0 and not 4.
  EXPECT_THROW(plik.WybierzPlansze(false, false, false), BladDanych);
  EXPECT_EQ(plik.LiczbaPlansz(), 0);
}

TEST_F(PlikPlanszTest, WczytujePlanszeIStrukture) {
  Otworz(Pliki9x9, true, false, false);
  const Model m = Wczytana(0);
  EXPECT_EQ(m.Plansza, ZObrazka(Plansza101));
  EXPECT_EQ(m.Stale, Znaczniki(ZObrazka(Plansza101)));
  // Zywe is true exactly on the 9 x 9 grid and false on the rest of the field.
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) EXPECT_EQ(m.Zywe(x, y), x < 9 && y < 9) << x << "," << y;
  // The file writes the empty cell (0, 2) as "0": no given.
  EXPECT_EQ(m.Stale[0][2], 0);

  // Cell (9,9) lies outside the grid, so all three structure layers read 0 there.
  const struct {
    int x, y, strefa, strefaDod, kolor;
  } pola[] = {
      {0, 0, 1, 1, 2}, {8, 0, 3, 2, 2}, {0, 8, 7, 2, 2}, {4, 4, 5, 12, 2},
      {1, 0, 1, 0, 2}, {3, 0, 2, 0, 1}, {8, 8, 9, 1, 2}, {9, 9, 0, 0, 0},
  };
  for (const auto& p : pola) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(m.Strefa[p.x][p.y], p.strefa);
    EXPECT_EQ(m.StrefaDod[p.x][p.y], p.strefaDod);
    EXPECT_EQ(m.StrefaKolor[p.x][p.y], p.kolor);
  }
  // Layers the loader does not own stay as they were.
  const Model przed = Wypelniony();
  EXPECT_EQ(m.Rozwiazanie, przed.Rozwiazanie);
  EXPECT_EQ(m.Konflikty, przed.Konflikty);
  EXPECT_EQ(m.BezKandydatow, przed.BezKandydatow);
  EXPECT_EQ(m.Zajete, przed.Zajete);
  EXPECT_EQ(m.Kandydaci, przed.Kandydaci);
  EXPECT_EQ(m.Notatki, przed.Notatki);
}

TEST_F(PlikPlanszTest, StrukturaZPierwszejPlanszyDlaKazdej) {
  Otworz(Pliki9x9, true, true, true);
  const Model pierwsza = Wczytana(0);
  const struct {
    int pozycja;
    std::vector<std::string> dane;  // expected givens
  } przypadki[] = {
      {1, Plansza102},
      {2, {}},  // SUDOKU without PLANSZA
      {3, {"........9"}},
  };
  // Only the givens differ per board: case 2 has no PLANSZA and gets an all-zero layer, while case
  // 3 has one 9 at (8,0). The structure layers always equal those loaded for position 0.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pozycja);
    const Model m = Wczytana(p.pozycja);
    EXPECT_EQ(m.Plansza, ZObrazka(p.dane));
    EXPECT_EQ(m.Stale, Znaczniki(ZObrazka(p.dane)));
    EXPECT_EQ(m.Kwadrat, pierwsza.Kwadrat);
    EXPECT_EQ(m.Strefa, pierwsza.Strefa);
    EXPECT_EQ(m.StrefaDod, pierwsza.StrefaDod);
    EXPECT_EQ(m.StrefaKolor, pierwsza.StrefaKolor);
  }
}

TEST_F(PlikPlanszTest, PiecKratNaPolu21x21) {
  Otworz(PlikPiecioKratowy, false, false, true);
  // Only boards 901 and 902 are hard in this file.
  ASSERT_EQ(NumeryWybranych(), (std::vector<int>{901, 902}));
  const Model m = Wczytana(0);
  // Grids 1..5 with top-left cells (0,0), (12,0), (6,6), (0,12), (12,12).
  const struct {
    int x, y, kwadrat, kolor, dana;
  } pola[] = {
      {0, 0, 1, 1, 1},      {8, 8, 13, 2, 7},    {6, 6, 13, 2, 3},   {12, 0, 2, 1, 2},
      {12, 6, 23, 2, 0},    {14, 8, 23, 2, 0},   {8, 0, 1, 1, 0},    {9, 9, 3, 1, 0},
      {6, 14, 34, 2, 0},    {14, 14, 35, 2, 8},  {0, 12, 4, 1, 4},   {12, 12, 35, 2, 5},
      {20, 20, 5, 1, 9},    {9, 0, 0, 0, 0},     {0, 9, 0, 0, 0},    {10, 20, 0, 0, 0},
  };
  for (const auto& p : pola) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(m.Kwadrat[p.x][p.y], p.kwadrat);
    EXPECT_EQ(m.StrefaKolor[p.x][p.y], p.kolor);
    EXPECT_EQ(m.Plansza[p.x][p.y], p.dana);
  }
  // Five grids of 81 cells each, where the middle grid at (6,6) shares one 3 x 3 box with each
  // corner grid: 405 - 4 * 9 = 369 live cells.
  EXPECT_EQ(LiczbaZywych(m), 5 * 81 - 4 * 9);
  // Stale marks exactly the nonzero givens on the whole 21-wide field.
  EXPECT_EQ(m.Stale, Znaczniki(m.Plansza));
  EXPECT_EQ(m.StrefaDod, Warstwa<int>{});  // the file has no STREFA_DOD

  // The second board carries a KWADRAT of its own; it is never read.
  const Model druga = Wczytana(1);
  EXPECT_EQ(druga.Kwadrat, m.Kwadrat);
  EXPECT_EQ(druga.Strefa, m.Strefa);
  // Board 902 has a single given, 6 at (10,10), the centre cell of the middle grid.
  Warstwa<int> dane{};
  dane[10][10] = 6;
  EXPECT_EQ(druga.Plansza, dane);
}

TEST_F(PlikPlanszTest, PlikBezKwadratuNieMaZywychPol) {
  // The document element is R and not PLANSZE; the board is still selected because the query
  // searches for SUDOKU anywhere in the document.
  ASSERT_EQ(OtworzTresc("<R><SUDOKU><DANE><TRUDNOSC>1</TRUDNOSC></DANE><PLANSZA><X_3>.5</X_3></PLANSZA>"
                        "<STREFA><X_3>.2</X_3></STREFA></SUDOKU></R>"),
            Otwarty);
  plik.WybierzPlansze(false, true, false);
  const Model m = Wczytana(0);
  // With no KWADRAT element that layer stays zero, and in this file no cell is live.
  EXPECT_EQ(m.Kwadrat, Warstwa<int>{});
  EXPECT_EQ(LiczbaZywych(m), 0);
  EXPECT_EQ(m.Plansza[3][20], 5);  // one separator: the token is the last one
  EXPECT_EQ(m.Strefa[3][20], 2);
}

TEST_F(PlikPlanszTest, KomunikatyOtwarcia) {
  const char* const brak =
      "Nie można znaleźć pliku PLANSZY: plansza1.xml.\n\rProszę ponownie zainstalować grę.";
  const char* const uszkodzony =
      "Odczytano uszkodzony plik PLANSZY: plansza1.xml.\n\rProszę ponownie zainstalować grę.";
  const struct {
    const char* opis;
    const char* sciezka;  // file written below the program folder, nullptr for none
    const char* tresc;
    StatusOtwarcia status;
    const char* komunikat;
  } przypadki[] = {
      {"bez folderu Plansza", nullptr, "", BrakPliku, brak},
      {"bez pliku", "Plansza/plansza2.xml", "<R/>", BrakPliku, brak},
      {"nie XML", "Plansza/plansza1.xml", "PLANSZA 1", UszkodzonyPlik, uszkodzony},
      {"ucięty", "Plansza/plansza1.xml", "<PLANSZE><SUDOKU><DANE>", UszkodzonyPlik, uszkodzony},
      {"pusty", "Plansza/plansza1.xml", "", UszkodzonyPlik, uszkodzony},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    FolderTymczasowy program;
    // nullptr leaves the program folder empty, so it has no Plansza folder at all.
    if (p.sciezka) program.Zapisz(p.sciezka, p.tresc);
    // A board file is loaded and selected before the failing open.
    Otworz(Pliki9x9, true, true, true);
    // Drops messages from the successful open, so only the failing open's message is compared.
    rozmowa.komunikaty.clear();

    // In the "bez pliku" case only plansza2.xml exists, so asking for plansza1.xml counts as a
    // missing file.
    EXPECT_EQ(plik.OtworzPlikPlansz(program.Sciezka(), "plansza1.xml", rozmowa), p.status);
    EXPECT_EQ(rozmowa.komunikaty, (std::vector<RozmowaNagrywajaca::Komunikat>{{p.komunikat, ZnakBlad}}));
    // A failed open discards the document that was loaded before, so the selection is empty and
    // stays empty after reselecting.
    EXPECT_TRUE(plik.Dokument().Pusty());
    EXPECT_EQ(plik.LiczbaPlansz(), 0);
    plik.WybierzPlansze(true, true, true);
    EXPECT_EQ(plik.LiczbaPlansz(), 0);
    // Loading then fails exactly as if nothing had ever been opened.
    OczekujOdmowy(0, "Plik plansz nie jest wczytany.");
  }
  // A failed open only shows a message; it never asks the user a question.
  EXPECT_TRUE(rozmowa.pytania.empty());
}

TEST_F(PlikPlanszTest, TrescZPamieciJakZPliku) {
  // Reads the fixture as raw bytes, so the text in memory matches the file exactly.
  std::ifstream f(std::filesystem::path(TARSEL_FIXTURES) / "Plansza" / Pliki9x9, std::ios::binary);
  const std::string tresc{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  Otworz(Pliki9x9, true, true, true);
  const Model zPliku = Wczytana(3);

  ASSERT_EQ(plik.WczytajTekstPlansz(tresc), Otwarty);
  // Loading text resets the selection: no board is selected until WybierzPlansze is called again.
  EXPECT_EQ(plik.LiczbaPlansz(), 0);
  plik.WybierzPlansze(true, true, true);
  EXPECT_EQ(NumeryWybranych(), (std::vector<int>{101, 102, 103, 104}));
  // Position 3 is board 104 when all difficulties are selected, and it loads the same from text as
  // from the file.
  OczekujTegoSamego(Wczytana(3), zPliku);

  // Each bad text goes to a loader that already had a file open; the failure empties both the
  // document and the selection.
  for (const char* zla : {"", "PLANSZA 1", "<PLANSZE><SUDOKU><DANE>"}) {
    SCOPED_TRACE(zla);
    Otworz(Pliki9x9, true, true, true);
    EXPECT_EQ(plik.WczytajTekstPlansz(zla), UszkodzonyPlik);
    EXPECT_TRUE(plik.Dokument().Pusty());
    EXPECT_EQ(plik.LiczbaPlansz(), 0);
  }
  // Unlike OtworzPlikPlansz, WczytajTekstPlansz shows no message on failure.
  EXPECT_TRUE(rozmowa.komunikaty.empty());
}

TEST_F(PlikPlanszTest, BezOtwartegoPlikuNieWczytuje) {
  OczekujOdmowy(0, "Plik plansz nie jest wczytany.");
}

TEST_F(PlikPlanszTest, PozycjaPozaWyboremJestOdrzucana) {
  // The medium selection holds boards 102 and 104, so only positions 0 and 1 are valid.
  Otworz(Pliki9x9, false, true, false);
  for (int pozycja : {-1, 2, 1000, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(pozycja);
    // The message gives the position in decimal followed by a space, including for INT_MIN.
    OczekujOdmowy(pozycja, "Nie ma planszy na pozycji " + std::to_string(pozycja) + " ");
  }
}

TEST_F(PlikPlanszTest, PlikTestowyBezBleduWczytujeKolumne20) {
  // Twenty empty fields and then "3" put the value in field 20 of column X_20, the last cell of
  // the field.
  ASSERT_EQ(OtworzTresc(PlikZJednaPlansza("STREFA_KOLOR", std::string(20, '.') + "3")), Otwarty);
  plik.WybierzPlansze(true, false, false);
  const Model m = Wczytana(0);
  EXPECT_EQ(m.Plansza[0][0], 1);
  EXPECT_EQ(m.Stale[0][0], 1);
  EXPECT_EQ(m.Kwadrat[0][0], 1);
  EXPECT_EQ(m.StrefaKolor[20][20], 3);
  // Field 19 of that column is empty, so StrefaKolor there reads 0.
  EXPECT_EQ(m.StrefaKolor[20][19], 0);
}

TEST_F(PlikPlanszTest, BlednaWartoscNieZmieniaModelu) {
  const std::string puste20(20, '.');
  // Each case puts one bad value in one layer's X_20. The message names the layer, the column and
  // the field index. PLANSZA takes only 0 to 9, and the other layers take no negatives.
  const struct {
    const char* element;
    std::string wiersz20;
    std::string fragment;
  } przypadki[] = {
      {"STREFA_KOLOR", puste20 + "abc",
       "STREFA_KOLOR/X_20, pole 20: 'abc' nie jest poprawną liczbą całkowitą."},
      {"KWADRAT", puste20 + "99999999999", "'99999999999' przekracza zakres liczby całkowitej."},
      {"STREFA", puste20 + " 1", "' 1' nie jest poprawną liczbą całkowitą."},
      {"STREFA", std::string(21, '.'), "STREFA/X_20, pole 20: '.' nie jest"},
      {"PLANSZA", puste20 + "10", "PLANSZA/X_20, pole 20: wartość 10 nie jest cyfrą od 0 do 9."},
      {"PLANSZA", "-1", "PLANSZA/X_20, pole 20: wartość -1 nie jest cyfrą od 0 do 9."},
      {"STREFA_DOD", puste20 + "-3", "STREFA_DOD/X_20, pole 20: wartość -3 nie może być ujemna."},
      {"STREFA_KOLOR", puste20 + "-1", "wartość -1 nie może być ujemna."},
      {"KWADRAT", "-2" + puste20, "KWADRAT/X_20, pole 0: wartość -2 nie może być ujemna."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.fragment);
    ASSERT_EQ(OtworzTresc(PlikZJednaPlansza(p.element, p.wiersz20)), Otwarty);
    plik.WybierzPlansze(true, false, false);
    // An easy one-board file, so position 0 is the only valid position.
    ASSERT_EQ(plik.LiczbaPlansz(), 1);
    OczekujOdmowy(0, p.fragment);
  }
}
