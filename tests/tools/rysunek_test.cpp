/*
 * Checks the text form of a board layer: Rysuj writes the live cells of a shape as lines of
 * characters, and Wczytaj reads digits back into a Warstwa<int>, so the two round-trip.
 */
#include "ksztalty/rysunek.h"

#include <gtest/gtest.h>

#include <random>

#include "ksztalty/ksztalty.h"
#include "ksztalty/wypelnienie.h"

namespace tarsel {
namespace {

TEST(Rysunek, RysujeZywePolaDoOstatniegoWierszaIKolumny) {
  Model m;
  UstawKsztalt(m, 7);
  m.Plansza[0][0] = 5;
  m.Plansza[14][14] = 9;
  m.Plansza[10][2] = 4;  // a dead cell of DOUBLE: not drawn
  // DOUBLE's grids overlap in rows 6 to 8, which are 15 wide. Below them, dead cells print as
  // spaces and each line ends at its last live cell.
  std::string oczekiwany = "5........\n";
  for (int y = 1; y < 6; ++y) oczekiwany += ".........\n";
  for (int y = 6; y < 9; ++y) oczekiwany += "...............\n";
  for (int y = 9; y < 14; ++y) oczekiwany += "      .........\n";
  oczekiwany += "      ........9\n";
  EXPECT_EQ(Rysuj(m, m.Plansza), oczekiwany);
}

TEST(Rysunek, CzytaTylkoCyfry) {
  // A non-digit still takes a column and an empty line a row, so 9 lands at x 2, y 2.
  const Warstwa<int> w = Wczytaj("1x3\n\n  9#\n");
  Warstwa<int> oczekiwana{};
  oczekiwana[0][0] = 1;
  oczekiwana[2][0] = 3;
  oczekiwana[2][2] = 9;
  EXPECT_EQ(w, oczekiwana);
}

TEST(Rysunek, PomijaToCoPozaPolem) {
  const std::string dlugi(30, '7');
  const Warstwa<int> w = Wczytaj(dlugi);
  EXPECT_EQ(w[20][0], 7);
  std::string wysoki;
  for (int y = 0; y < 25; ++y) wysoki += "8\n";
  EXPECT_EQ(Wczytaj(wysoki)[0][20], 8);
}

TEST(Rysunek, OdczytRysunkuOddajeWarstwe) {
  for (int rodzaj : {1, 7, 9, 10}) {
    std::mt19937 los(static_cast<unsigned>(rodzaj));
    const Model m = LosowaPlansza(rodzaj, 0.5, los);
    EXPECT_EQ(Wczytaj(Rysuj(m, m.Plansza)), m.Plansza) << "kind " << rodzaj;
  }
}

}  // namespace
}  // namespace tarsel
