// Every technique of the rater on a small position: the elimination it must
// make and, on a position that differs by one candidate, none at all.
#include "techniki/techniki.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>

#include "board/rodzaje.h"
#include "techniki/dokladny.h"
#include "techniki/losowanie.h"
#include "techniki/ocena.h"
#include "pozycja.h"
#include "silnik.h"

namespace tarsel {
namespace {

// One row of nine '#'. In the digit patterns each line is a row, from row 1 down, and each
// character a column. '#' marks a cell that keeps the digit as a candidate and '.' one that lacks
// it, as the fixtures' checks on r1c5 and r1c1 bear out.
#define PELNY "#########\n"

// A candidate given by its cell, written "r<row>c<column>", and its digit.
struct Kandydat {
  const char* pole;
  int cyfra;
};

struct PrzypadekTechniki {
  const char* nazwa;
  Technika technika;
  void (*ustaw)(Pozycja&);
  bool dziala;        // the technique takes something away
  Kandydat usuniety;  // taken away when it does, kept when it does not
  Kandydat zostaje;   // kept either way: a cell of the pattern, or one that sees only part of it
};

// In the first case 5 of box 1 is left only at r1c1 and r1c2, which are in row 1, so it goes from
// the rest of row 1, r1c5 among them. The second case puts it at r1c1 and r2c2 instead.
const PrzypadekTechniki PrzypadkiTechnik[] = {
    {"pointing: 5 of box 1 in row 1 only", Technika::Zablokowani,
     [](Pozycja& p) { p.Cyfra(5, "##.######\n...######\n...######\n" PELNY PELNY PELNY PELNY PELNY PELNY); }, true,
     {"r1c5", 5}, {"r1c1", 5}},
    {"pointing: 5 of box 1 on two rows", Technika::Zablokowani,
     [](Pozycja& p) { p.Cyfra(5, "#..######\n.#.######\n...######\n" PELNY PELNY PELNY PELNY PELNY PELNY); }, false,
     {"r1c5", 5}, {"r1c1", 5}},
    {"claiming: 5 of row 1 in box 1 only", Technika::Zablokowani,
     [](Pozycja& p) { p.Cyfra(5, "###......\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY); }, true,
     {"r2c2", 5}, {"r1c1", 5}},

    {"naked pair", Technika::NagaPara, [](Pozycja& p) { p.Pole("r1c1", "12").Pole("r1c2", "12"); }, true,
     {"r1c7", 1}, {"r1c1", 1}},
    {"no naked pair", Technika::NagaPara, [](Pozycja& p) { p.Pole("r1c1", "12").Pole("r1c2", "13"); }, false,
     {"r1c7", 1}, {"r1c1", 1}},
    {"hidden pair", Technika::UkrytaPara,
     [](Pozycja& p) {
       // Digits 1 and 2 are left in row 1 only at c1 and c5, so those two cells keep nothing else
       // and r1c1 loses 9.
       p.Cyfra(1, "#...#....\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY)
           .Cyfra(2, "#...#....\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY);
     },
     true, {"r1c1", 9}, {"r1c1", 1}},
    {"no hidden pair", Technika::UkrytaPara,
     [](Pozycja& p) {
       // Moving 2 to c7 spreads the two digits over c1, c5 and c7, three cells, so there is no
       // pair.
       p.Cyfra(1, "#...#....\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY)
           .Cyfra(2, "#.....#..\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY);
     },
     false, {"r1c1", 9}, {"r1c1", 1}},
    {"naked triple", Technika::NagaTrojka,
     [](Pozycja& p) { p.Pole("r1c1", "12").Pole("r1c5", "23").Pole("r1c9", "13"); }, true, {"r1c3", 3}, {"r1c5", 3}},
    {"no naked triple", Technika::NagaTrojka,
     [](Pozycja& p) { p.Pole("r1c1", "12").Pole("r1c5", "23").Pole("r1c9", "14"); }, false, {"r1c3", 3}, {"r1c5", 3}},
    {"hidden triple", Technika::UkrytaTrojka,
     [](Pozycja& p) {
       // 1 is at c1 and c5, 2 at c5 and c9, 3 at c1 and c9: three digits in three cells of row 1,
       // so r1c5 loses 9 and keeps 2.
       p.Cyfra(1, "#...#....\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY)
           .Cyfra(2, "....#...#\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY)
           .Cyfra(3, "#.......#\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY);
     },
     true, {"r1c5", 9}, {"r1c5", 2}},
    {"no hidden triple", Technika::UkrytaTrojka,
     [](Pozycja& p) {
       // 3 at c8 instead of c9 spreads the three digits over four cells.
       p.Cyfra(1, "#...#....\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY)
           .Cyfra(2, "....#...#\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY)
           .Cyfra(3, "#......#.\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY);
     },
     false, {"r1c5", 9}, {"r1c5", 2}},
    {"naked quad", Technika::NagaCzworka,
     [](Pozycja& p) { p.Pole("r1c1", "12").Pole("r1c3", "23").Pole("r1c5", "34").Pole("r1c7", "14"); }, true,
     {"r1c9", 4}, {"r1c5", 4}},
    {"no naked quad", Technika::NagaCzworka,
     [](Pozycja& p) { p.Pole("r1c1", "12").Pole("r1c3", "23").Pole("r1c5", "34").Pole("r1c7", "15"); }, false,
     {"r1c9", 4}, {"r1c5", 4}},
    {"hidden quad", Technika::UkrytaCzworka,
     [](Pozycja& p) {
       // Digits 1 to 4 are left only in c1, c3, c5 and c7 of row 1, so those cells lose every
       // other digit, such as 9 at r1c1.
       p.Cyfra(1, "#.#......\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY)
           .Cyfra(2, "..#.#....\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY)
           .Cyfra(3, "....#.#..\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY)
           .Cyfra(4, "#.....#..\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY);
     },
     true, {"r1c1", 9}, {"r1c1", 4}},
    {"no hidden quad", Technika::UkrytaCzworka,
     [](Pozycja& p) {
       // 4 at c9 makes five cells for four digits.
       p.Cyfra(1, "#.#......\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY)
           .Cyfra(2, "..#.#....\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY)
           .Cyfra(3, "....#.#..\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY)
           .Cyfra(4, "#.......#\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY);
     },
     false, {"r1c1", 9}, {"r1c1", 4}},

    {"X-Wing on rows 2 and 6", Technika::XWing,
     [](Pozycja& p) { p.Cyfra(1, PELNY "..#...#..\n" PELNY PELNY PELNY "..#...#..\n" PELNY PELNY PELNY); }, true,
     {"r4c3", 1}, {"r2c3", 1}},
    {"no X-Wing: row 6 has three cells", Technika::XWing,
     [](Pozycja& p) { p.Cyfra(1, PELNY "..#...#..\n" PELNY PELNY PELNY "..#...##.\n" PELNY PELNY PELNY); }, false,
     {"r4c3", 1}, {"r2c3", 1}},
    {"Swordfish on rows 1, 5, 9", Technika::Swordfish,
     [](Pozycja& p) { p.Cyfra(1, "#...#....\n" PELNY PELNY PELNY "....#...#\n" PELNY PELNY PELNY "#.......#\n"); },
     true, {"r3c1", 1}, {"r1c1", 1}},
    {"no Swordfish: four columns", Technika::Swordfish,
     [](Pozycja& p) { p.Cyfra(1, "#...#....\n" PELNY PELNY PELNY "....#...#\n" PELNY PELNY PELNY "#......#.\n"); },
     false, {"r3c1", 1}, {"r1c1", 1}},
    {"Jellyfish on rows 1, 3, 5, 7", Technika::Jellyfish,
     [](Pozycja& p) {
       // Rows 1, 3, 5 and 7 hold 1 only in columns 1, 3, 5 and 7, so 1 goes from the rest of those
       // columns, r2c1 among them.
       p.Cyfra(1, "#.#......\n" PELNY "..#.#....\n" PELNY "....#.#..\n" PELNY "#.....#..\n" PELNY PELNY);
     },
     true, {"r2c1", 1}, {"r1c1", 1}},
    {"no Jellyfish: five columns", Technika::Jellyfish,
     [](Pozycja& p) {
       // Row 7 reaching column 9 makes five columns.
       p.Cyfra(1, "#.#......\n" PELNY "..#.#....\n" PELNY "....#.#..\n" PELNY "#.......#\n" PELNY PELNY);
     },
     false, {"r2c1", 1}, {"r1c1", 1}},

    {"XY-Wing", Technika::XYWing, [](Pozycja& p) { p.Pole("r1c1", "12").Pole("r1c5", "13").Pole("r5c1", "23"); },
     true, {"r5c5", 3}, {"r5c6", 3}},
    {"no XY-Wing", Technika::XYWing, [](Pozycja& p) { p.Pole("r1c1", "12").Pole("r1c5", "13").Pole("r5c1", "24"); },
     false, {"r5c5", 3}, {"r5c6", 3}},
    {"XYZ-Wing", Technika::XYZWing,
     [](Pozycja& p) { p.Pole("r1c1", "123").Pole("r1c2", "13").Pole("r4c1", "23"); }, true, {"r2c1", 3}, {"r1c5", 3}},
    {"no XYZ-Wing", Technika::XYZWing,
     [](Pozycja& p) { p.Pole("r1c1", "123").Pole("r1c2", "13").Pole("r4c1", "24"); }, false, {"r2c1", 3},
     {"r1c5", 3}},
    {"W-Wing over a strong link of 2 in row 9", Technika::WWing,
     [](Pozycja& p) {
       // 2 in row 9 is only at c1 and c9. r1c1 sees r9c1 and r5c9 sees r9c9, so one of the two
       // {1,2} cells is 1. r1c9 sees both of them and loses 1, while r2c9 sees only r5c9.
       p.Cyfra(2, PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY "#.......#\n").Pole("r1c1", "12").Pole("r5c9", "12");
     },
     true, {"r1c9", 1}, {"r2c9", 1}},
    {"no W-Wing: 2 has three cells in row 9", Technika::WWing,
     [](Pozycja& p) {
       // A third 2 at r9c5 breaks the strong link in row 9.
       p.Cyfra(2, PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY "#...#...#\n").Pole("r1c1", "12").Pole("r5c9", "12");
     },
     false, {"r1c9", 1}, {"r2c9", 1}},

    // Conjugate pairs r1c1-r3c3 (box 1), r3c3-r8c3 (column 3), r8c3-r8c7
    // (row 8): r1c7 sees both colours.
    {"simple colouring", Technika::Kolorowanie,
     [](Pozycja& p) {
       // r1c7 sees r1c1 in row 1 and r8c7 in column 7, which have opposite colours. r1c5 sees only
       // r1c1, so it keeps 1.
       p.Cyfra(1, "#..######\n...######\n..#######\n##.######\n##.######\n##.######\n##.######\n..#...#..\n##.######\n");
     },
     true, {"r1c7", 1}, {"r1c5", 1}},
    {"no simple colouring: row 8 has three cells", Technika::Kolorowanie,
     [](Pozycja& p) {
       // A third cell at r8c9 leaves r8c3 and r8c7 no longer conjugate in row 8.
       p.Cyfra(1, "#..######\n...######\n..#######\n##.######\n##.######\n##.######\n##.######\n..#...#.#\n##.######\n");
     },
     false, {"r1c7", 1}, {"r1c5", 1}},
    // r2c1 = r8c1 (column 1) - r8c6 = r3c6 (column 6).
    {"X-chain", Technika::XLancuch,
     [](Pozycja& p) {
       // Column 1 keeps 1 only in rows 2 and 8, and column 6 only in rows 3 and 8. r2c5 sees r2c1
       // in row 2 and r3c6 in box 2.
       p.Cyfra(1, ".####.###\n#####.###\n.########\n.####.###\n.####.###\n.####.###\n.####.###\n" PELNY
                  ".####.###\n");
     },
     true, {"r2c5", 1}, {"r2c1", 1}},
    {"no X-chain: column 6 has three cells", Technika::XLancuch,
     [](Pozycja& p) {
       // Row 6 keeping 1 in column 6 gives that column three cells.
       p.Cyfra(1, ".####.###\n#####.###\n.########\n.####.###\n.####.###\n.########\n.####.###\n" PELNY
                  ".####.###\n");
     },
     false, {"r2c5", 1}, {"r2c1", 1}},
    {"XY-chain of four cells", Technika::XYLancuch,
     [](Pozycja& p) { p.Pole("r1c1", "12").Pole("r1c5", "23").Pole("r5c5", "34").Pole("r5c9", "14"); }, true,
     {"r1c9", 1}, {"r9c9", 1}},
    {"no XY-chain: the last cell lacks 1", Technika::XYLancuch,
     [](Pozycja& p) { p.Pole("r1c1", "12").Pole("r1c5", "23").Pole("r5c5", "34").Pole("r5c9", "45"); }, false,
     {"r1c9", 1}, {"r9c9", 1}},
};

// Each fixture gets a fresh Pozycja. The ASSERT checks that the candidate to be removed is there
// first, so its absence afterwards can only come from Krok.
TEST(Techniki, EliminacjaKtoraMusiINieMoze) {
  for (const PrzypadekTechniki& c : PrzypadkiTechnik) {
    Pozycja p;
    c.ustaw(p);
    ASSERT_TRUE(p.Ma(c.usuniety.pole, c.usuniety.cyfra)) << c.nazwa;
    // Krok must report a change exactly when the fixture expects one; a single call is tried, so
    // the pattern has to show in one step.
    EXPECT_EQ(p.g.ocena().Krok(c.technika, p.s), c.dziala) << c.nazwa;
    EXPECT_EQ(p.Ma(c.usuniety.pole, c.usuniety.cyfra), !c.dziala) << c.nazwa;
    // zostaje catches a technique that takes too much: a cell of the pattern itself, or one that
    // sees only one end of it.
    EXPECT_TRUE(p.Ma(c.zostaje.pole, c.zostaje.cyfra)) << c.nazwa;
  }
}

// Every technique beyond the singles has its fixture.
TEST(Techniki, KazdaMaPrzypadek) {
  // Runs over the enum values from Zablokowani up to, but not including, Proby. A fixture with
  // dziala false does not count, so each technique needs a case where it fires.
  for (int t = static_cast<int>(Technika::Zablokowani); t < static_cast<int>(Technika::Proby); ++t) {
    bool jest = false;
    for (const PrzypadekTechniki& c : PrzypadkiTechnik) jest |= c.dziala && c.technika == static_cast<Technika>(t);
    EXPECT_TRUE(jest) << NazwaTechniki(static_cast<Technika>(t));
  }
}

// On every kind, from random grids with most givens taken away (often more
// than one solution), no technique ever takes away a digit of the grid.
TEST(Techniki, NieUsuwajaCyfrRozwiazaniaNaKazdymRodzaju) {
  // Each kind gets its own Silnik and exact solver over that kind's peer graph, and n is that
  // graph's cell count.
  for (int rodzaj = 1; rodzaj <= LiczbaRodzajow; ++rodzaj) {
    const Silnik g(rodzaj);
    Dokladny dokladny(g.graf());
    const int n = g.graf().Pola();
    int krokow = 0;
    // Fixed seeds keep the run repeatable; each seed drives both the full grid and the shuffle.
    for (unsigned ziarno = 0; ziarno < 15; ++ziarno) {
      std::mt19937 los(ziarno);
      Cyfrowka siatka;
      // The filled grid is a solution of any puzzle made by blanking some of its cells, so a sound
      // elimination can never remove one of its digits, even when the puzzle has several
      // solutions.
      ASSERT_TRUE(dokladny.Wypelnij(los, siatka));
      Cyfrowka dane = siatka;
      std::vector<int> kolejnosc(n);
      std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
      Tasuj(kolejnosc, los);
      // Blanks the first n * 56 / 81 cells of the shuffled order, with integer division: on an
      // 81-cell grid that is 56 blanks and 25 givens.
      for (int i = 0; i < n * 56 / 81; ++i) dane[kolejnosc[i]] = 0;
      Stan s;
      // Ustaw must accept these givens; they are all taken from one full grid, so none clash.
      ASSERT_TRUE(s.Ustaw(g.graf(), dane));
      // Stops when Propaguj returns false, when no cell is free, or when a whole pass finds no
      // technique that changes anything. After any success the pass starts again from Zablokowani.
      for (bool postep = true; postep && s.Propaguj() && s.Wolne() > 0;) {
        postep = false;
        for (int t = static_cast<int>(Technika::Zablokowani); t < static_cast<int>(Technika::Proby) && !postep; ++t) {
          postep = g.ocena().Krok(static_cast<Technika>(t), s);
          if (!postep) continue;
          ++krokow;
          // Bit d of Kandydaci stands for digit d, so each cell must still hold the bit of its
          // solution digit after every step.
          for (int c = 0; c < n; ++c)
            ASSERT_TRUE(s.Kandydaci(c) & (1u << siatka[c]))
                << NazwaRodzaju(rodzaj) << ", " << NazwaTechniki(static_cast<Technika>(t)) << ", seed " << ziarno;
        }
      }
    }
    // At least one technique fired on this kind, so the check above was not vacuous.
    EXPECT_GT(krokow, 0) << NazwaRodzaju(rodzaj);
  }
}

// Every technique, singles and Proby included, turns into a name and back, and a string that is
// not one of those names gives no technique.
TEST(Techniki, NazwyWPlikuWracajaDoTechnik) {
  for (int t = 0; t < LiczbaTechnik; ++t) {
    const auto technika = static_cast<Technika>(t);
    EXPECT_EQ(TechnikaZNazwy(NazwaTechniki(technika)), technika);
  }
  EXPECT_EQ(TechnikaZNazwy("X_WINGS"), std::nullopt);
}

}  // namespace
}  // namespace tarsel
