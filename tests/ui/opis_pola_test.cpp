// What a screen reader says of a cell, on small hand-made boards: the place
// on one grid and on several, and the content in every way the screen shows
// it.
#include "ui/opis_pola.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tarsel;

namespace {

// The grids' top-left cells; grid n adds the digit n to the codes.
Model Siatki(const std::vector<Pole>& rogi) {
  Model m;
  // Each grid multiplies the codes of its 9×9 cells by 10 and adds its number. With the Samurai
  // corners, cell {6,6} lies in grid 1 (x and y 0 to 8) and in grid 3 (6 to 14), so it ends with
  // the digits 1 then 3. A cell in no grid keeps the Model's default code.
  int n = 0;
  for (const Pole& r : rogi) {
    ++n;
    for (int x = r.x; x < r.x + 9; ++x)
      for (int y = r.y; y < r.y + 9; ++y) m.Kwadrat[x][y] = m.Kwadrat[x][y] * 10 + n;
  }
  return m;
}

const std::vector<Pole> Standard{{0, 0}};
const std::vector<Pole> Samurai{{0, 0}, {12, 0}, {6, 6}, {0, 12}, {12, 12}};
// Grid corners are numbered by their order in these lists, and x is the column and y the row. In
// Sohei, cell {6,8} lies in grid 1 at row 8-0+1=9, column 6-6+1=1. It also lies in grid 2 at row
// 8-6+1=3, column 6-0+1=7, which is what SoheiShared expects.
const std::vector<Pole> Sohei{{6, 0}, {0, 6}, {12, 6}, {6, 12}};

struct Miejsce {
  const char* nazwa;
  int rodzaj;
  // Points at one of the corner lists above, which outlive every test that reads them.
  const std::vector<Pole>* siatki;
  Pole pole;
  const char* polozenie;
};

void PrintTo(const Miejsce& m, std::ostream* os) { *os << m.nazwa; }

class PolozeniePolaTest : public ::testing::TestWithParam<Miejsce> {};

TEST_P(PolozeniePolaTest, MowiWierszIKolumneWKazdejSiatce) {
  const Miejsce& m = GetParam();
  // For StandardMiddle, {4,2} gives row 2+1=3 and column 4+1=5. For Dead, {9,0} on Samurai lies
  // between grids 1 and 2 and above grid 3, so the expected text is empty.
  EXPECT_EQ(PolozeniePola(Siatki(*m.siatki), m.rodzaj, m.pole), m.polozenie);
}

// The name function turns nazwa into the test's name, so each nazwa must be unique and made only
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Plansze, PolozeniePolaTest,
    ::testing::Values(Miejsce{"StandardCorner", 1, &Standard, {0, 0}, "wiersz 1, kolumna 1"},
                      Miejsce{"StandardMiddle", 1, &Standard, {4, 2}, "wiersz 3, kolumna 5"},
                      Miejsce{"StandardLast", 1, &Standard, {8, 8}, "wiersz 9, kolumna 9"},
                      Miejsce{"SamuraiTopRight", 9, &Samurai, {14, 3}, "diagram 2, wiersz 4, kolumna 3"},
                      Miejsce{"SamuraiCentre", 9, &Samurai, {10, 10}, "diagram 3, wiersz 5, kolumna 5"},
                      Miejsce{"SamuraiShared", 9, &Samurai, {6, 6},
                              "diagram 1, wiersz 7, kolumna 7, diagram 3, wiersz 1, kolumna 1"},
                      Miejsce{"SamuraiSharedLast", 9, &Samurai, {14, 14},
                              "diagram 3, wiersz 9, kolumna 9, diagram 5, wiersz 3, kolumna 3"},
                      Miejsce{"SoheiShared", 10, &Sohei, {6, 8},
                              "diagram 1, wiersz 9, kolumna 1, diagram 2, wiersz 3, kolumna 7"},
                      Miejsce{"Dead", 9, &Samurai, {9, 0}, ""}),
    [](const auto& p) { return std::string(p.param.nazwa); });

struct Tresc {
  const char* nazwa;
  void (*ustaw)(Model&);
  OpcjeRysowania opcje;
  const char* tresc;
};

void PrintTo(const Tresc& t, std::ostream* os) { *os << t.nazwa; }

// The lambdas below write cell [4][2] directly, so it must stay equal to P, which NazwaPola reads
// as row 3, column 5.
constexpr Pole P{4, 2};

class TrescPolaTest : public ::testing::TestWithParam<Tresc> {};

TEST_P(TrescPolaTest, MowiToCoPokazujeEkran) {
  Model m = Siatki(Standard);
  GetParam().ustaw(m);
  EXPECT_EQ(TrescPola(m, GetParam().opcje, P), GetParam().tresc);
  EXPECT_EQ(NazwaPola(m, 1, GetParam().opcje, P), std::string("wiersz 3, kolumna 5: ") + GetParam().tresc);
}

// The options are positional: the sign kind, then hints, then conflicts, the same order the
// designated initializers in rysuj_pole_test follow. Notes are spoken in ascending order whatever
// order they were typed in. Hints replace the notes with the candidate set. With kind 1, the value
// 5 reads as E, and notes 9 and 1 read as A and I.
INSTANTIATE_TEST_SUITE_P(
    Sytuacje, TrescPolaTest,
    ::testing::Values(
        Tresc{"Given", [](Model& m) { m.Plansza[4][2] = 7, m.Stale[4][2] = 1; }, {}, "7, podana"},
        Tresc{"Entry", [](Model& m) { m.Plansza[4][2] = 8; }, {}, "8"},
        Tresc{"ConflictShown", [](Model& m) { m.Plansza[4][2] = 8, m.Konflikty[4][2] = 1; }, {0, false, true},
              "8, konflikt"},
        Tresc{"ConflictHidden", [](Model& m) { m.Plansza[4][2] = 8, m.Konflikty[4][2] = 1; }, {}, "8"},
        Tresc{"GivenInConflict", [](Model& m) { m.Plansza[4][2] = 3, m.Stale[4][2] = 1, m.Konflikty[4][2] = 1; },
              {0, false, true}, "3, podana, konflikt"},
        Tresc{"Empty", [](Model&) {}, {}, "pusta"},
        Tresc{"NotesInTypedOrder", [](Model& m) { m.Notatki[4][2] = "741"; }, {}, "pusta, notatki 1 4 7"},
        Tresc{"NotesUnderCandidates", [](Model& m) { m.Notatki[4][2] = "741", m.Kandydaci[4][2] = Bit(2) | Bit(5); },
              {0, true, false}, "pusta, kandydaci 2 5"},
        Tresc{"NoCandidates", [](Model& m) { m.BezKandydatow[4][2] = 1; }, {0, true, false},
              "pusta, brak kandydatów"},
        Tresc{"Letters", [](Model& m) { m.Plansza[4][2] = 5; }, {1, false, false}, "E"},
        Tresc{"LetterNotes", [](Model& m) { m.Notatki[4][2] = "91"; }, {1, false, false}, "pusta, notatki A I"},
        Tresc{"ColoursSayDigits", [](Model& m) { m.Plansza[4][2] = 5; }, {2, false, false}, "5"}),
    [](const auto& p) { return std::string(p.param.nazwa); });

}  // namespace
