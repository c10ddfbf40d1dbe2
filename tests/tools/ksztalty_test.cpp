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

TEST(Ksztalty, InneRodzajeOdrzucone) {
  Model m;
  EXPECT_THROW(UstawKsztalt(m, 0), std::out_of_range);
  EXPECT_THROW(UstawKsztalt(m, 11), std::out_of_range);
}

}  // namespace
}  // namespace tarsel
