#include <gtest/gtest.h>

#include "board/sasiedzi.h"

namespace tarsel {
namespace {

TEST(Sasiedzi, RegulaParamiPol) {
  // Column 0 crosses grid 1 (y 0..1), the overlap 13 (y 2) and grid 3 (y 3..4).
  Model m;
  const int kwadrat[5] = {1, 1, 13, 3, 3};
  for (int y = 0; y < 5; ++y) m.Kwadrat[0][y] = kwadrat[y];
  m.Strefa[0][0] = 5;
  m.Strefa[0][1] = 5;
  m.Strefa[0][2] = 5;
  m.Kwadrat[4][4] = 1;  // dead cells between (1..3, 4) break no rule
  m.Kwadrat[6][6] = 1;
  m.Kwadrat[7][7] = 1;
  m.StrefaDod[6][6] = 12;
  m.StrefaDod[7][7] = 2;
  m.Kwadrat[8][8] = 1;  // Strefa 0 and StrefaDod 0 share nothing
  m.Kwadrat[9][9] = 1;

  struct {
    Pole a, b;
    bool sasiedzi;
  } const tabela[] = {
      {{0, 0}, {0, 1}, true},    // same column, same grid
      {{0, 0}, {0, 3}, false},   // grids 1 and 3 in one column
      {{0, 2}, {0, 0}, true},    // 13 shares the column with 1 ...
      {{0, 2}, {0, 4}, true},    // ... and with 3
      {{0, 2}, {0, 2}, false},   // a cell is not its own peer
      {{0, 4}, {4, 4}, false},   // same row, codes 3 and 1
      {{6, 6}, {7, 7}, true},    // extra regions 12 and 2 share the 2
      {{8, 8}, {9, 9}, false},   // no region, no extra region
      {{0, 0}, {10, 0}, false},  // a dead cell has no peers
  };
  for (const auto& t : tabela) {
    EXPECT_EQ(Sasiedzi(m, t.a, t.b), t.sasiedzi) << t.a.x << "," << t.a.y << " ~ " << t.b.x << "," << t.b.y;
    EXPECT_EQ(Sasiedzi(m, t.b, t.a), t.sasiedzi) << "symmetric";
  }
}

TEST(Sasiedzi, RegionTylkoPrzyRownychKodach) {
  // Codes 13 and 1 in the same region number are not region peers.
  Model m;
  m.Kwadrat[0][0] = 13;
  m.Kwadrat[1][1] = 1;
  m.Strefa[0][0] = 4;
  m.Strefa[1][1] = 4;
  EXPECT_FALSE(Sasiedzi(m, {0, 0}, {1, 1}));
  m.Kwadrat[0][0] = 1;
  EXPECT_TRUE(Sasiedzi(m, {0, 0}, {1, 1}));
}

}  // namespace
}  // namespace tarsel
