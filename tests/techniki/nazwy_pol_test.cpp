// Cells and houses named as the help names them, on every kind.
#include "techniki/nazwy_pol.h"

#include <gtest/gtest.h>

#include <set>

#include "board/rodzaje.h"
#include "silnik.h"

namespace tarsel {
namespace {

// The house of kind r containing cell (x, y) of the model; on a board of
// several grids the cell lies in one grid only.
int DomPola(const Graf& g, RodzajDomu r, int x, int y) {
  // Returns the first house of kind r in domyPola order that holds the cell, or -1 when there is
  // none, which the tests stop on.
  for (int h : g.domyPola[g.numer[x][y]])
    if (g.rodzajDomu[h] == r) return h;
  return -1;
}

// x is the column and y the row, from 0. rodzaj is the number passed to Silnik.
struct NazwaDomu {
  int rodzaj;
  RodzajDomu r;
  int x, y;
  const char* nazwa;
};

// For example, {1, Blok, 1, 4} is column 2, row 5, which lies in the block of rows 4 to 6 and
// columns 1 to 3.
const NazwaDomu Nazwy[] = {
    {1, RodzajDomu::Wiersz, 0, 3, "w wierszu 4"},
    {1, RodzajDomu::Kolumna, 6, 0, "w kolumnie 7"},
    {1, RodzajDomu::Blok, 1, 4, "w kwadracie (wiersze 4–6, kolumny 1–3)"},
    {2, RodzajDomu::Dodatkowa, 1, 1, "na przekątnej od lewego górnego narożnika"},
    {2, RodzajDomu::Dodatkowa, 7, 1, "na przekątnej od prawego górnego narożnika"},
    {3, RodzajDomu::Dodatkowa, 4, 1, "w gwiazdce"},
    {4, RodzajDomu::Dodatkowa, 7, 5, "w oknie (wiersze 6–8, kolumny 6–8)"},
    {5, RodzajDomu::Dodatkowa, 4, 4, "w grupie rozłącznej środkowych pól kwadratów"},
    {5, RodzajDomu::Dodatkowa, 2, 6, "w grupie rozłącznej prawych górnych pól kwadratów"},
    {7, RodzajDomu::Wiersz, 0, 0, "w wierszu 1 lewego górnego diagramu"},
    {7, RodzajDomu::Kolumna, 14, 14, "w kolumnie 15 prawego dolnego diagramu"},
    {8, RodzajDomu::Wiersz, 9, 10, "w wierszu 11 środkowego diagramu"},
    {9, RodzajDomu::Wiersz, 18, 2, "w wierszu 3 prawego górnego diagramu"},
    {9, RodzajDomu::Kolumna, 10, 8, "w kolumnie 11 środkowego diagramu"},
    {9, RodzajDomu::Kolumna, 0, 20, "w kolumnie 1 lewego dolnego diagramu"},
    {9, RodzajDomu::Blok, 7, 7, "w kwadracie (wiersze 7–9, kolumny 7–9)"},
    {10, RodzajDomu::Wiersz, 10, 0, "w wierszu 1 górnego diagramu"},
    {10, RodzajDomu::Kolumna, 0, 10, "w kolumnie 1 lewego diagramu"},
    {10, RodzajDomu::Wiersz, 20, 10, "w wierszu 11 prawego diagramu"},
    {10, RodzajDomu::Kolumna, 10, 20, "w kolumnie 11 dolnego diagramu"},
};

TEST(NazwyPol, DomyJakWPomocy) {
  for (const NazwaDomu& n : Nazwy) {
    // Each entry builds a Silnik of its own kind, so the names are read from that kind's graph.
    Silnik s(n.rodzaj);
    const int h = DomPola(s.graf(), n.r, n.x, n.y);
    ASSERT_GE(h, 0) << n.nazwa;
    EXPECT_EQ(NazwyPol(s.graf()).Dom(h), n.nazwa);
  }
}

// No two houses of a kind share a name.
TEST(NazwyPol, KazdyDomInaczej) {
  // Runs over the kinds 1 to LiczbaRodzajow inclusive. A repeated name prints its kind and the
  // name.
  for (int rodzaj = 1; rodzaj <= LiczbaRodzajow; ++rodzaj) {
    Silnik s(rodzaj);
    const NazwyPol nazwy(s.graf());
    std::set<std::string> jest;
    for (std::size_t h = 0; h < s.graf().domy.size(); ++h)
      EXPECT_TRUE(jest.insert(nazwy.Dom(static_cast<int>(h))).second) << NazwaRodzaju(rodzaj) << ": " << nazwy.Dom(static_cast<int>(h));
  }
}

TEST(NazwyPol, PolaIGrupyDomow) {
  Silnik standard(1), samurai(9);
  const Graf& g = standard.graf();
  const NazwyPol n(g);
  // Cells read as (row, column): numer[1][3] is column 2, row 4, so "(4,2)".
  EXPECT_EQ(n.Nazwa(g.numer[1][3]), "(4,2)");
  // The cells are given unordered and come out sorted by row, then column, with "i" before the
  // last.
  EXPECT_EQ(n.Nazwy({g.numer[5][3], g.numer[1][3], g.numer[1][0]}), "(1,2), (4,2) i (4,6)");
  // Two houses of one kind merge into the plural. The next line shows that houses of different
  // kinds stay separate, joined by "i".
  EXPECT_EQ(n.Domy({DomPola(g, RodzajDomu::Wiersz, 0, 1), DomPola(g, RodzajDomu::Wiersz, 0, 5)}), "w wierszach 2 i 6");
  EXPECT_EQ(n.Domy({DomPola(g, RodzajDomu::Kolumna, 0, 0), DomPola(g, RodzajDomu::Wiersz, 0, 5)}),
            "w kolumnie 1 i w wierszu 6");
  const Graf& gs = samurai.graf();
  const NazwyPol ns(gs);
  // Houses of the same grid merge and are named with that grid once, while a house of another grid
  // follows after "i".
  EXPECT_EQ(ns.Domy({DomPola(gs, RodzajDomu::Wiersz, 0, 1), DomPola(gs, RodzajDomu::Wiersz, 1, 4),
                     DomPola(gs, RodzajDomu::Wiersz, 10, 10)}),
            "w wierszach 2 i 5 lewego górnego diagramu i w wierszu 11 środkowego diagramu");
  // 0x3FE has bits 1 to 9 set and bit 0 clear, the layout ZNapisu builds, so all nine digits are
  // listed.
  EXPECT_EQ(ListaCyfr(0x3FE), "1, 2, 3, 4, 5, 6, 7, 8 i 9");
}

}  // namespace
}  // namespace tarsel
