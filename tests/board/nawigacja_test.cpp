/*
 * Tests moving the cursor over live cells and finding the cell under a screen point. Moves go in
 * row order or in column order, forward or back, wrap around at the ends, and skip dead cells.
 * Hit-testing treats each cell's right and bottom edges as inside the cell and checks the cells in
 * board order.
 */
#include <gtest/gtest.h>

#include "board/nawigacja.h"
#include "maska.h"

namespace tarsel {
namespace {

// The DOUBLE envelope: two 9 x 9 grids overlapping in x 6..8, y 6..8.
void Podwojna(Model& m) {
  // Rows 0 to 5 are live in x 0..8, rows 6 to 8 in x 0..14, and rows 9 to 14 in x 6..14.
  test::UstawZywe(m, {"#########",       "#########",       "#########",       "#########",
                      "#########",       "#########",       "###############", "###############",
                      "###############", "......#########", "......#########", "......#########",
                      "......#########", "......#########", "......#########"});
}

// One table row: the move function, the cell it starts from and the cell it must reach.
struct Ruch {
  Pole (*ruch)(const Model&, Pole);
  Pole od;
  Pole cel;
};

TEST(Nawigacja, RuchyNaPodwojnej) {
  Model m;
  Podwojna(m);
  // Column moves go down a column and then on to the first live cell of the next column. From
  // (9,14) the move lands on (10,6), because x 10 is dead in rows 0..5. Going back up from (9,6)
  // reaches the last live cell of column 8, which is at y 14.
  const Ruch tabela[] = {
      {NastepnePole, {0, 0}, {1, 0}},
      {NastepnePole, {8, 3}, {0, 4}},        // right from x 8 wraps to x 0 of the next row
      {NastepnePole, {8, 5}, {0, 6}},
      {NastepnePole, {14, 8}, {6, 9}},
      {NastepnePole, {14, 14}, {0, 0}},      // the last live cell wraps to the first
      {PoprzedniePole, {0, 0}, {14, 14}},
      {PoprzedniePole, {6, 9}, {14, 8}},
      {PoprzedniePole, {0, 6}, {8, 5}},
      {NastepnePoleWKolumnie, {0, 8}, {1, 0}},
      {NastepnePoleWKolumnie, {6, 14}, {7, 0}},
      {NastepnePoleWKolumnie, {9, 14}, {10, 6}},
      {NastepnePoleWKolumnie, {14, 14}, {0, 0}},
      {PoprzedniePoleWKolumnie, {0, 0}, {14, 14}},
      {PoprzedniePoleWKolumnie, {9, 6}, {8, 14}},
      {PoprzedniePoleWKolumnie, {1, 0}, {0, 8}},
  };
  for (const auto& r : tabela) {
    const Pole wynik = r.ruch(m, r.od);
    EXPECT_EQ(wynik, r.cel) << "from (" << r.od.x << "," << r.od.y << ") got (" << wynik.x << ","
                            << wynik.y << ")";
  }
}

TEST(Nawigacja, PomijaMartweAleNieStale) {
  Model m;
  // The live cells are (0,0), (2,0) and (0,2). Marking (2,0) as given does not make moves skip it.
  test::UstawZywe(m, {"#.#", "...", "#.."});
  m.Stale[2][0] = 1;
  EXPECT_EQ(NastepnePole(m, {0, 0}), (Pole{2, 0}));
  EXPECT_EQ(NastepnePole(m, {2, 0}), (Pole{0, 2}));
  EXPECT_EQ(NastepnePoleWKolumnie(m, {0, 0}), (Pole{0, 2}));
  EXPECT_EQ(NastepnePoleWKolumnie(m, {0, 2}), (Pole{2, 0}));
}

TEST(Nawigacja, JednoZywePoleIBrakZywych) {
  Model m;
  // The empty first string leaves row 0 dead, so (2,1) is the only live cell and every move
  // returns it. A model with no live cell returns the start unchanged.
  test::UstawZywe(m, {"", "..#"});
  for (auto ruch : {NastepnePole, PoprzedniePole, NastepnePoleWKolumnie, PoprzedniePoleWKolumnie})
    EXPECT_EQ(ruch(m, {2, 1}), (Pole{2, 1}));
  Model pusty;
  for (auto ruch : {NastepnePole, PoprzedniePole, NastepnePoleWKolumnie, PoprzedniePoleWKolumnie})
    EXPECT_EQ(ruch(pusty, {5, 7}), (Pole{5, 7})) << "no live cell: unchanged";
}

TEST(PoleWPunkcie, KrawedzieWlacznieIMartwePola) {
  Model m;
  test::UstawZywe(m, {"##", "#."});
  PolaEkranu pola{};
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 2; ++y) pola[x][y] = {100 + 62 * x, 50 + 62 * y, 61};
  struct {
    int px, py;
    Pole pole;
  } const tabela[] = {
      {100, 50, {0, 0}},   {161, 111, {0, 0}},  // right and bottom edges still hit
      {162, 50, {1, 0}},   {223, 111, {1, 0}},  {100, 112, {0, 1}},
      {99, 50, {-1, -1}},  {224, 60, {-1, -1}}, {170, 120, {-1, -1}},  // over the dead cell (1,1)
  };
  for (const auto& t : tabela)
    EXPECT_EQ(PoleWPunkcie(m, pola, t.px, t.py), t.pole) << t.px << "," << t.py;
}

TEST(PoleWPunkcie, PierwszeWKolejnosciPlanszy) {
  Model m;
  test::UstawZywe(m, {"##"});
  PolaEkranu pola{};
  pola[0][0] = {10, 10, 31};
  // Cell 0 spans 10..41 and cell 1 spans 41..72. The point at x 41 is inside both, and the cell
  // that comes first in board order wins.
  pola[1][0] = {41, 10, 31};  // shares the column x = 41 with (0,0)'s right edge
  EXPECT_EQ(PoleWPunkcie(m, pola, 41, 20), (Pole{0, 0}));
}

}  // namespace
}  // namespace tarsel
