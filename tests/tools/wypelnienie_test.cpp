#include "ksztalty/wypelnienie.h"

#include <gtest/gtest.h>

#include <random>

#include "board/solver.h"
#include "ksztalty/ksztalty.h"

namespace tarsel {
namespace {

TEST(Wypelnienie, KazdyRodzajMaPelnaSiatkeBezKonfliktow) {
  for (int rodzaj = 1; rodzaj <= 10; ++rodzaj) {
    Model m;
    UstawKsztalt(m, rodzaj);
    std::mt19937 los(static_cast<unsigned>(rodzaj));
    ASSERT_TRUE(WypelnijLosowo(m, los)) << "kind " << rodzaj;
    for (int x = 0; x < Bok; ++x)
      for (int y = 0; y < Bok; ++y)
        EXPECT_EQ(m.Rozwiazanie[x][y] >= 1 && m.Rozwiazanie[x][y] <= 9, m.Zywe(x, y))
            << rodzaj << " (" << x << "," << y << ")";
    Solver s(m);
    s.SkanujSasiadow();
    EXPECT_FALSE(s.JestKonflikt) << "kind " << rodzaj;
  }
}

TEST(Wypelnienie, ZiarnoWyznaczaSiatke) {
  auto siatka = [](unsigned ziarno) {
    Model m;
    UstawKsztalt(m, 9);
    std::mt19937 los(ziarno);
    WypelnijLosowo(m, los);
    return m.Rozwiazanie;
  };
  EXPECT_EQ(siatka(7), siatka(7));
  EXPECT_NE(siatka(7), siatka(8));
}

TEST(Wypelnienie, PlanszaDoGryZachowujeCyfrySiatki) {
  for (double puste : {0.0, 0.4, 1.0}) {
    std::mt19937 los(3);
    const Model m = LosowaPlansza(8, puste, los);
    int zywe = 0;
    int dane = 0;
    for (int x = 0; x < Bok; ++x)
      for (int y = 0; y < Bok; ++y) {
        EXPECT_EQ(m.Rozwiazanie[x][y], 0);
        EXPECT_EQ(m.Stale[x][y], m.Plansza[x][y] != 0 ? 1 : 0);
        zywe += m.Zywe(x, y);
        dane += m.Stale[x][y];
      }
    const int oczekiwane = static_cast<int>((1.0 - puste) * zywe);
    EXPECT_NEAR(dane, oczekiwane, zywe / 10) << "empty share " << puste;
    Model pelna = m;
    KopiujDoRozwiazania(pelna);
    Solver s(pelna);
    s.SkanujSasiadow();
    EXPECT_FALSE(s.JestKonflikt);
  }
}

}  // namespace
}  // namespace tarsel
