#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "board/sasiedzi.h"
#include "board/solver.h"
#include "ksztalty/ksztalty.h"
#include "ksztalty/rysunek.h"
#include "ksztalty/wypelnienie.h"

namespace tarsel {
namespace {

constexpr const char* Latwa =
    "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n";
constexpr const char* RozwiazanieLatwej =
    "534678912\n672195348\n198342567\n859761423\n426853791\n713924856\n961537284\n287419635\n345286179\n";
// Needs far more guessing than the five backtracks in a row the search allows.
constexpr const char* ZaTrudna =
    "8........\n..36.....\n.7..9.2..\n.5...7...\n....457..\n...1...3.\n..1....68\n..85...1.\n.9....4..\n";

// A board of the kind with the picture's digits as givens.
Model Plansza(int rodzaj, const char* rysunek) {
  Model m;
  UstawKsztalt(m, rodzaj);
  m.Plansza = Wczytaj(rysunek);
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) m.Stale[x][y] = m.Plansza[x][y] != 0;
  return m;
}

// Every live cell filled and no two peers equal.
::testing::AssertionResult Poprawna(const Model& m, const Warstwa<int>& w) {
  for (int ax = 0; ax < Bok; ++ax)
    for (int ay = 0; ay < Bok; ++ay) {
      if (!m.Zywe(ax, ay)) continue;
      if (w[ax][ay] < 1 || w[ax][ay] > 9) return ::testing::AssertionFailure() << "empty (" << ax << "," << ay << ")";
      for (int bx = 0; bx < Bok; ++bx)
        for (int by = 0; by < Bok; ++by)
          if (w[bx][by] == w[ax][ay] && Sasiedzi(m, {ax, ay}, {bx, by}))
            return ::testing::AssertionFailure() << "peers (" << ax << "," << ay << ") (" << bx << "," << by << ")";
    }
  return ::testing::AssertionSuccess();
}

TEST(Solver, RozwiazujeKlasycznaPlansze) {
  Model m = Plansza(1, Latwa);
  Solver s(m);
  s.RozwiazZPlanszy();
  ASSERT_FALSE(s.Przerwij);
  EXPECT_EQ(Rysuj(m, m.Rozwiazanie), RozwiazanieLatwej);
  EXPECT_EQ(m.Plansza, Wczytaj(Latwa)) << "the player's board is not touched";
  for (const auto& w : s.Sciezka)
    if (w.typ != WpisSciezki::Typ::Znacznik) {
      EXPECT_EQ(m.Plansza[w.x][w.y], 0) << TekstWpisu(w);
    }
  EXPECT_EQ(TekstWpisu(s.Sciezka.front()), "---try---") << "a search begins with a guess";
}

TEST(Solver, TekstyWpisowSciezki) {
  EXPECT_EQ(TekstWpisu({WpisSciezki::Typ::Znacznik, 0, 0, 0, 0}), "---try---");
  EXPECT_EQ(TekstWpisu({WpisSciezki::Typ::Proba, 3, 4, 12, static_cast<ZbiorCyfr>(Bit(3) | Bit(5) | Bit(7))}),
            "3(4,12) 357");
  EXPECT_EQ(TekstWpisu({WpisSciezki::Typ::Wstawienie, 7, 0, 5, 0}), "7(0,5)");
}

TEST(Solver, KonfliktToOdRazuBrakRozwiazania) {
  Model m = Plansza(1, "5...5....\n");
  Solver s(m);
  s.RozwiazZPlanszy();
  EXPECT_TRUE(s.Przerwij);
  EXPECT_TRUE(s.JestKonflikt);
  EXPECT_TRUE(s.Sciezka.empty()) << "no search was made";
  EXPECT_EQ(m.Konflikty[0][0], 1);
  EXPECT_EQ(m.Konflikty[4][0], 1);
  EXPECT_EQ(m.Konflikty[1][0], 0);
}

TEST(Solver, PelnaPoprawnaPlansza) {
  Model m = Plansza(1, RozwiazanieLatwej);
  Solver s(m);
  s.RozwiazZPlanszy();
  EXPECT_FALSE(s.Przerwij);
  EXPECT_EQ(s.IleNaStarcie, 0);
  EXPECT_TRUE(s.Sciezka.empty());
  EXPECT_EQ(s.SprawdzKoniec(), 2);

  Historia h;
  const auto przed = m.Plansza;
  LosowanieZFunkcji zero([](int) { return 0; });
  EXPECT_FALSE(s.WstawPodpowiedz(-1, -1, h, zero));
  EXPECT_EQ(m.Plansza, przed);
  EXPECT_TRUE(h.Wpisy().empty());
}

TEST(Solver, SprawdzKoniec) {
  struct {
    const char* nazwa;
    int zmienX, zmienY, cyfra;
    int wynik;
  } const tabela[] = {
      {"one empty cell", 4, 4, 0, 0},
      {"full with two equal peers", 0, 0, 3, 1},
      {"full and correct", 0, 0, 5, 2},
  };
  for (const auto& t : tabela) {
    Model m = Plansza(1, RozwiazanieLatwej);
    m.Plansza[t.zmienX][t.zmienY] = t.cyfra;
    Solver s(m);
    EXPECT_EQ(s.SprawdzKoniec(), t.wynik) << t.nazwa;
  }
}

TEST(Solver, PoleBezKandydatowToSprzecznosc) {
  // (0,0) sees 1..8 in its row and 9 in its column: no candidate, no conflict.
  Model m = Plansza(1, ".12345678\n\n\n\n\n\n\n\n9........\n");
  Solver s(m);
  KopiujDoRozwiazania(m);
  s.LiczKandydatow(true);
  EXPECT_EQ(s.StatusSzukania, Status::Error);
  EXPECT_EQ(m.BezKandydatow[0][0], 1);
  s.RozwiazZPlanszy();
  EXPECT_TRUE(s.Przerwij);
  EXPECT_FALSE(s.JestKonflikt);
}

TEST(Solver, JedyneWolnePoleBezKandydatowToBrakRozwiazania) {
  // A single row of ten cells: nine digits leave the tenth cell nothing, and
  // no other cell is open, so no search starts at all.
  Model m;
  for (int x = 0; x < 10; ++x) {
    m.Kwadrat[x][0] = 1;
    m.Plansza[x][0] = x;
  }
  Solver s(m);
  s.RozwiazZPlanszy();
  EXPECT_EQ(s.IleNaStarcie, 0);
  EXPECT_TRUE(s.Przerwij) << "an empty cell is left, so the position is not solved";
}

TEST(Solver, ZbytTrudnaPrzekraczaLimity) {
  Model m = Plansza(1, ZaTrudna);
  Solver s(m);
  s.RozwiazZPlanszy();
  EXPECT_TRUE(s.Przerwij);
  EXPECT_FALSE(s.JestKonflikt);
}

TEST(Solver, PodpowiedzWPoluStalymNicNieZapisuje) {
  Model m = Plansza(1, Latwa);
  Solver s(m);
  s.RozwiazZPlanszy();
  Historia h;
  LosowanieZFunkcji zero([](int) { return 0; });
  const auto pole = s.WstawPodpowiedz(0, 0, h, zero);
  ASSERT_TRUE(pole);
  EXPECT_EQ(*pole, (Pole{0, 0}));
  EXPECT_EQ(m.Plansza[0][0], 5);
  EXPECT_TRUE(h.Wpisy().empty());  // the game offers saving all the same: KoniecGry.PodpowiedzWPoluStalymWlaczaZapis
}

TEST(Solver, LosowaPodpowiedzPoZnacznikuBierzeNastepnyWpis) {
  Model m = Plansza(1, Latwa);
  Solver s(m);
  s.RozwiazZPlanszy();
  ASSERT_EQ(s.Sciezka[0].typ, WpisSciezki::Typ::Znacznik);
  const WpisSciezki proba = s.Sciezka[1];
  Historia h;
  int zakres = 0;
  LosowanieZFunkcji los([&](int n) {
    zakres = n;
    return 0;  // the marker
  });
  const auto pole = s.WstawPodpowiedz(-1, -1, h, los);
  EXPECT_EQ(zakres, static_cast<int>(s.Sciezka.size()));
  ASSERT_TRUE(pole);
  EXPECT_EQ(*pole, (Pole{proba.x, proba.y}));
  EXPECT_EQ(m.Plansza[proba.x][proba.y], proba.cyfra);
  ASSERT_EQ(h.Wpisy().size(), 1u);
  EXPECT_EQ(TekstRuchu(h.Wpisy()[0]), "1(" + std::to_string(proba.x) + "," + std::to_string(proba.y) + ")0/" +
                                          std::to_string(proba.cyfra));
}

TEST(Solver, KazdyRodzajRozwiazanyPoprawnie) {
  // The bounded search gives up on some positions; every solution it does
  // find must be valid, and most positions with a third of the cells open
  // must be solved.
  std::mt19937 los(20261214);
  for (int rodzaj = 1; rodzaj <= 10; ++rodzaj) {
    int rozwiazane = 0;
    constexpr int Prob = 8;
    for (int proba = 0; proba < Prob; ++proba) {
      Model m;
      UstawKsztalt(m, rodzaj);
      ASSERT_TRUE(WypelnijLosowo(m, los)) << "kind " << rodzaj;
      std::bernoulli_distribution pusta(0.33);
      for (int x = 0; x < Bok; ++x)
        for (int y = 0; y < Bok; ++y) {
          m.Plansza[x][y] = pusta(los) ? 0 : m.Rozwiazanie[x][y];
          m.Stale[x][y] = m.Plansza[x][y] != 0 ? 1 : 0;
        }
      Solver s(m);
      s.Rodzaj = rodzaj;
      s.RozwiazZPlanszy();
      if (s.Przerwij) continue;
      ++rozwiazane;
      EXPECT_TRUE(Poprawna(m, m.Rozwiazanie)) << "kind " << rodzaj << ", try " << proba;
      for (int x = 0; x < Bok; ++x)
        for (int y = 0; y < Bok; ++y)
          if (m.Stale[x][y] != 0) {
            EXPECT_EQ(m.Rozwiazanie[x][y], m.Plansza[x][y]);
          }
    }
    std::printf("kind %d: %d of %d solved\n", rodzaj, rozwiazane, Prob);
    EXPECT_GE(rozwiazane, Prob / 2) << "kind " << rodzaj;
  }
}

TEST(Solver, RozwiazOdStalychPomijaWpisyGracza) {
  Model m = Plansza(1, Latwa);
  m.Plansza[2][0] = 1;  // a wrong digit of the player's (the solution has 4)
  Solver s(m);
  s.RozwiazOdStalych();
  EXPECT_FALSE(s.Przerwij);
  EXPECT_EQ(Rysuj(m, m.Plansza), RozwiazanieLatwej);
}

}  // namespace
}  // namespace tarsel
