#include "ksztalty/ksztalty.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "board/kody.h"

namespace tarsel {
namespace {

struct Ksztalt {
  int rodzaj;
  int zywe;       // live cells
  int siatki;     // grids, numbered 1..siatki
  int dodatkowe;  // extra regions, each of nine cells
};

const Ksztalt Ksztalty[] = {
    {1, 81, 1, 0},  {2, 81, 1, 2},  {3, 81, 1, 1},  {4, 81, 1, 4},  {5, 81, 1, 9},
    {6, 81, 1, 2},  {7, 153, 2, 0}, {8, 225, 3, 0}, {9, 369, 5, 0}, {10, 288, 4, 0},
};

// The cells of each group keyed by (Kwadrat code, digit of the other code):
// the peer rule's regions or extra regions.
std::map<std::pair<int, int>, std::vector<Pole>> Grupy(const Model& m, const Warstwa<int>& kody) {
  std::map<std::pair<int, int>, std::vector<Pole>> grupy;
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y)
      for (int d = 0; d <= 9; ++d)
        if (CyfryKodu(kody[x][y]) & (1u << d)) grupy[{m.Kwadrat[x][y], d}].push_back({x, y});
  return grupy;
}

bool Spojna(const std::vector<Pole>& pola) {
  std::set<std::pair<int, int>> reszta;
  for (Pole p : pola) reszta.insert({p.x, p.y});
  std::vector<std::pair<int, int>> stos = {*reszta.begin()};
  reszta.erase(reszta.begin());
  while (!stos.empty()) {
    auto [x, y] = stos.back();
    stos.pop_back();
    for (auto s : {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1}, std::pair{x, y - 1}})
      if (reszta.erase(s)) stos.push_back(s);
  }
  return reszta.empty();
}

bool TrzyNaTrzy(const std::vector<Pole>& pola) {
  std::set<int> bloki;
  for (Pole p : pola) bloki.insert(p.x / 3 * 10 + p.y / 3);
  return bloki.size() == 1;
}

TEST(Ksztalty, SiatkiStrefyIKoloryKazdegoRodzaju) {
  for (const Ksztalt& k : Ksztalty) {
    Model m;
    UstawKsztalt(m, k.rodzaj);
    int zywe = 0;
    std::map<int, int> wSiatce;
    for (int x = 0; x < Bok; ++x)
      for (int y = 0; y < Bok; ++y) {
        const bool zywa = m.Zywe(x, y);
        zywe += zywa;
        EXPECT_EQ(zywa, m.Strefa[x][y] != 0) << k.rodzaj << " (" << x << "," << y << ")";
        EXPECT_EQ(zywa, m.StrefaKolor[x][y] >= 1) << k.rodzaj << " (" << x << "," << y << ")";
        for (int g = 0; g <= 9; ++g) wSiatce[g] += (CyfryKodu(m.Kwadrat[x][y]) >> g) & 1;
      }
    EXPECT_EQ(zywe, k.zywe) << "kind " << k.rodzaj;
    for (int g = 0; g <= 9; ++g) EXPECT_EQ(wSiatce[g], g >= 1 && g <= k.siatki ? 81 : 0) << k.rodzaj << " grid " << g;

    for (const auto& [klucz, pola] : Grupy(m, m.Strefa)) {
      EXPECT_EQ(pola.size(), 9u) << "kind " << k.rodzaj << " region " << klucz.first << "/" << klucz.second;
      EXPECT_TRUE(Spojna(pola)) << "kind " << k.rodzaj << " region " << klucz.first << "/" << klucz.second;
      EXPECT_TRUE(TrzyNaTrzy(pola)) << "kind " << k.rodzaj << " region " << klucz.second;
    }
    const auto dodatkowe = Grupy(m, m.StrefaDod);
    EXPECT_EQ(static_cast<int>(dodatkowe.size()), k.dodatkowe) << "kind " << k.rodzaj;
    for (const auto& [klucz, pola] : dodatkowe) EXPECT_EQ(pola.size(), 9u) << "kind " << k.rodzaj;
  }
}

struct Komorka {
  int rodzaj, x, y;
  int kwadrat, strefa, strefaDod;
};

const Komorka Komorki[] = {
    {1, 4, 4, 1, 5, 0},     // centre box
    {2, 4, 4, 1, 5, 12},    // both diagonals
    {2, 8, 0, 1, 3, 2},     // anti-diagonal
    {3, 4, 1, 1, 2, 1},     // a point of the asterisk
    {3, 4, 2, 1, 2, 0},
    {4, 4, 5, 1, 5, 0},     // between the windows
    {4, 7, 7, 1, 9, 4},     // last window
    {5, 5, 7, 1, 8, 6},     // sixth place of its box
    {6, 0, 8, 1, 7, 2},     // STAR: the anti-diagonal
    {6, 4, 4, 1, 5, 12},
    {7, 7, 7, 12, 9, 0},    // shared box of DOUBLE
    {7, 14, 14, 2, 9, 0},
    {8, 13, 13, 23, 9, 0},  // TRIO: grids 2 and 3
    {9, 7, 7, 13, 9, 0},    // SAMURAI: grid 1 and the centre grid 3
    {9, 13, 7, 23, 7, 0},   // grid 2 and the centre grid
    {9, 7, 13, 34, 7, 0},   // the centre grid and grid 4
    {9, 10, 2, 0, 0, 0},    // between grids 1 and 2: no cell
    {10, 10, 10, 0, 0, 0},  // the hole in the middle of SOHEI
    {10, 7, 7, 12, 7, 0},
};

TEST(Ksztalty, KodyWybranychPol) {
  for (const Komorka& c : Komorki) {
    Model m;
    UstawKsztalt(m, c.rodzaj);
    EXPECT_EQ(m.Kwadrat[c.x][c.y], c.kwadrat) << c.rodzaj << " (" << c.x << "," << c.y << ")";
    EXPECT_EQ(m.Strefa[c.x][c.y], c.strefa) << c.rodzaj << " (" << c.x << "," << c.y << ")";
    EXPECT_EQ(m.StrefaDod[c.x][c.y], c.strefaDod) << c.rodzaj << " (" << c.x << "," << c.y << ")";
  }
}

// The printed sheet's shading of the 9 x 9 variants, row y, character x:
// shaded cells are the extra regions, STAR adds its middle row and column.
struct Cieniowanie {
  int rodzaj;
  const char* wiersze[9];
};

const Cieniowanie Cieniowania[] = {
    {2, {"S.......S", ".S.....S.", "..S...S..", "...S.S...", "....S....", "...S.S...", "..S...S..", ".S.....S.", "S.......S"}},
    {3, {".........", "....S....", "..S...S..", ".........", ".S..S..S.", ".........", "..S...S..", "....S....", "........."}},
    {4, {".........", ".SSS.SSS.", ".SSS.SSS.", ".SSS.SSS.", ".........", ".SSS.SSS.", ".SSS.SSS.", ".SSS.SSS.", "........."}},
    {5, {".SL.SL.SL", "MD.MD.MD.", "SMDSMDSMD", ".SL.SL.SL", "MD.MD.MD.", "SMDSMDSMD", ".SL.SL.SL", "MD.MD.MD.", "SMDSMDSMD"}},
    {6, {"S...L...S", ".S..L..S.", "..S.L.S..", "...SLS...", "LLLLSLLLL", "...SLS...", "..S.L.S..", ".S..L..S.", "S...L...S"}},
};

TEST(Ksztalty, StrefyDodatkoweIKoloryZgodneZWydrukiem) {
  for (const Cieniowanie& c : Cieniowania) {
    Model m;
    UstawKsztalt(m, c.rodzaj);
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) {
        const char odcien = c.wiersze[y][x];
        const int pudelko = (x / 3 + y / 3) % 2 + 1;
        const int kolor = m.StrefaKolor[x][y];
        if (c.rodzaj == 5) {
          EXPECT_EQ(kolor, m.StrefaDod[x][y]) << "DG (" << x << "," << y << ")";
          // Cells of one extra region print alike.
          EXPECT_EQ(odcien, c.wiersze[y % 3][x % 3]) << "DG (" << x << "," << y << ")";
          continue;
        }
        EXPECT_EQ(m.StrefaDod[x][y] != 0, odcien == 'S') << c.rodzaj << " (" << x << "," << y << ")";
        const int oczekiwany = odcien == 'S' ? pudelko + 2 : odcien == 'L' ? pudelko + 4 : pudelko;
        EXPECT_EQ(kolor, oczekiwany) << c.rodzaj << " (" << x << "," << y << ")";
      }
  }
}

TEST(Ksztalty, KoloryWZakresieObrazow) {
  for (int rodzaj = 1; rodzaj <= 10; ++rodzaj) {
    Model m;
    UstawKsztalt(m, rodzaj);
    const int najwiecej = rodzaj <= 6 ? 9 : 2;
    std::set<int> uzyte;
    for (int x = 0; x < Bok; ++x)
      for (int y = 0; y < Bok; ++y)
        if (m.Zywe(x, y)) uzyte.insert(m.StrefaKolor[x][y]);
    EXPECT_GE(*uzyte.begin(), 1) << "kind " << rodzaj;
    EXPECT_LE(*uzyte.rbegin(), najwiecej) << "kind " << rodzaj;
    // Neighbouring boxes differ in colour, except in DG, whose colours are
    // its extra regions, the same in every box.
    Pole p;
    while (!m.Zywe(p)) ++(p.y == Bok - 1 ? (p.y = 0, p.x) : p.y);
    ASSERT_TRUE(m.Zywe(p.x + 3, p.y)) << "kind " << rodzaj;
    EXPECT_EQ(m.StrefaKolor[p.x][p.y] != m.StrefaKolor[p.x + 3][p.y], rodzaj != 5) << "kind " << rodzaj;
  }
}

// Top-left cells of the grids as the print templates place them, and the
// cells the screen layout of each family draws.
struct Siatki {
  int rodzaj;
  std::vector<Pole> rogi;
};

const Siatki SiatkiRodzajow[] = {
    {1, {{0, 0}}},
    {7, {{0, 0}, {6, 6}}},
    {8, {{0, 0}, {6, 6}, {12, 12}}},
    {9, {{0, 0}, {12, 0}, {6, 6}, {0, 12}, {12, 12}}},
    {10, {{6, 0}, {0, 6}, {12, 6}, {6, 12}}},
};

bool WObwiedni(int rodzaj, int x, int y) {
  const auto w = [](int v, int od) { return v >= od && v < od + 9; };
  if (rodzaj <= 6) return w(x, 0) && w(y, 0);
  if (rodzaj == 7) return (w(x, 0) && w(y, 0)) || (w(x, 6) && w(y, 6));
  return true;
}

TEST(Ksztalty, SiatkiNaMiejscachWydrukuIWObwiedniUkladu) {
  for (const Siatki& s : SiatkiRodzajow) {
    Model m;
    UstawKsztalt(m, s.rodzaj);
    for (int x = 0; x < Bok; ++x)
      for (int y = 0; y < Bok; ++y) {
        int kod = 0;
        for (std::size_t g = 0; g < s.rogi.size(); ++g)
          if (x >= s.rogi[g].x && x < s.rogi[g].x + 9 && y >= s.rogi[g].y && y < s.rogi[g].y + 9)
            kod |= 1 << (g + 1);
        EXPECT_EQ(CyfryKodu(m.Kwadrat[x][y]), kod) << s.rodzaj << " (" << x << "," << y << ")";
        if (m.Zywe(x, y)) {
          EXPECT_TRUE(WObwiedni(s.rodzaj, x, y)) << s.rodzaj << " (" << x << "," << y << ")";
        }
      }
  }
}

// The game's solver takes every 3 x 3 block at multiples of 3 that holds a
// live cell for a region of one grid code.
TEST(Ksztalty, BlokiTrzyNaTrzySaStrefami) {
  for (int rodzaj = 1; rodzaj <= 10; ++rodzaj) {
    Model m;
    UstawKsztalt(m, rodzaj);
    for (int x0 = 0; x0 < Bok; x0 += 3)
      for (int y0 = 0; y0 < Bok; y0 += 3) {
        bool zywy = false;
        for (int x = x0; x < x0 + 3; ++x)
          for (int y = y0; y < y0 + 3; ++y) zywy |= m.Zywe(x, y);
        if (!zywy) continue;
        EXPECT_TRUE(m.Zywe(x0, y0)) << rodzaj << " (" << x0 << "," << y0 << ")";
        for (int x = x0; x < x0 + 3; ++x)
          for (int y = y0; y < y0 + 3; ++y) {
            EXPECT_EQ(m.Kwadrat[x][y], m.Kwadrat[x0][y0]) << rodzaj << " (" << x << "," << y << ")";
            EXPECT_EQ(m.Strefa[x][y], m.Strefa[x0][y0]) << rodzaj << " (" << x << "," << y << ")";
          }
      }
  }
}

TEST(Ksztalty, InneRodzajeOdrzucone) {
  Model m;
  EXPECT_THROW(UstawKsztalt(m, 0), std::out_of_range);
  EXPECT_THROW(UstawKsztalt(m, 11), std::out_of_range);
}

}  // namespace
}  // namespace tarsel
