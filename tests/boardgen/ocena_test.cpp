#include "techniki/ocena.h"

#include <gtest/gtest.h>

#include "techniki/dokladny.h"
#include "plansze_z_rysunku.h"

namespace tarsel {
namespace {

constexpr const char* Latwa =
    "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n";
constexpr const char* Zablokowani =
    "42...6...\n....24...\n8.9......\n.....5236\n...3...8.\n1......4.\n9.....8..\n.3..57...\n.6....9..\n";
constexpr const char* UkrytaPara =
    "6.8...1..\n..2....84\n.1..2...9\n....32...\n.719.....\n.6....52.\n....437..\n..6...8..\n4......35\n";
constexpr const char* NagaTrojka =
    ".1.....2.\n.9.....7.\n65.8.....\n....9....\n..7.....2\n4...71.5.\n1.6......\n....3...4\n...5186..\n";
constexpr const char* Najtrudniejsza =
    "8........\n..36.....\n.7..9.2..\n.5...7...\n....457..\n...1...3.\n..1....68\n..85...1.\n.9....4..\n";
constexpr const char* DwieRozwiazania =
    "53..7....\n6..195...\n.98....6.\n8...6...3\n";
constexpr const char* Sprzeczna = "55.......\n";

// Published boards whose needs are known: one that a forum posted as
// needing an XY-Wing, and one of the best known boards that no chain of
// these techniques cracks.
constexpr const char* XYWingZForum =
    "000010780500009000000000040026000000000600003074080000000003002080040010600500000";
constexpr const char* WielkanocnyPotwor =
    "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1";

struct Przypadek {
  const char* nazwa;
  Cyfrowka (*dane)(const Generator&);
  Technika technika;
  int trudnosc;
};

const Przypadek Przypadki[] = {
    {"naked singles", [](const Generator& g) { return ZRysunku(g, Latwa); }, Technika::Pojedynczy, 0},
    {"locked candidates", [](const Generator& g) { return ZRysunku(g, Zablokowani); }, Technika::Zablokowani, 1},
    {"hidden pair", [](const Generator& g) { return ZRysunku(g, UkrytaPara); }, Technika::UkrytaPara, 1},
    {"naked triple", [](const Generator& g) { return ZRysunku(g, NagaTrojka); }, Technika::NagaTrojka, 1},
    {"XY-Wing", [](const Generator& g) { return ZNapisu(g, XYWingZForum); }, Technika::XYWing, 2},
    {"search", [](const Generator& g) { return ZRysunku(g, Najtrudniejsza); }, Technika::Proby, 3},
    {"search, another", [](const Generator& g) { return ZNapisu(g, WielkanocnyPotwor); }, Technika::Proby, 3},
};

TEST(Ocena, NajtrudniejszaTechnikaITrudnosc) {
  Generator g(1);
  for (const Przypadek& p : Przypadki) {
    const Cyfrowka dane = p.dane(g);
    const Wynik w = g.ocena().Ocen(dane);
    EXPECT_EQ(w.najtrudniejsza, p.technika) << p.nazwa;
    EXPECT_EQ(w.Trudnosc(), p.trudnosc) << p.nazwa;
    EXPECT_EQ(w.rozwiazana, p.technika != Technika::Proby) << p.nazwa;
    // One technique less does not finish it.
    if (p.technika > Technika::Ukryty && p.technika < Technika::Proby) {
      EXPECT_FALSE(g.ocena().Ocen(dane, static_cast<Technika>(static_cast<int>(p.technika) - 1)).rozwiazana) << p.nazwa;
    }
  }
}

TEST(Dokladny, LiczyRozwiazaniaDoDwoch) {
  Generator g(1);
  const struct {
    const char* rysunek;
    int rozwiazan;
  } przypadki[] = {{Latwa, 1}, {Najtrudniejsza, 1}, {DwieRozwiazania, 2}, {Sprzeczna, 0}, {"", 2}};
  for (const auto& p : przypadki) EXPECT_EQ(g.dokladny().Policz(ZRysunku(g, p.rysunek), 2), p.rozwiazan) << p.rysunek;
}

// The rater's solution, where it finishes, is the exact solver's, and both
// agree with the game's solver on boards it can solve.
TEST(Dokladny, ZgodnyZOcenaIGra) {
  Generator g(1);
  for (const Przypadek& p : Przypadki) {
    const Cyfrowka dane = p.dane(g);
    Cyfrowka rozwiazanie;
    ASSERT_EQ(g.dokladny().Policz(dane, 2, &rozwiazanie), 1) << p.nazwa;
    for (int c = 0; c < g.graf().Pola(); ++c) {
      if (dane[c]) {
        EXPECT_EQ(rozwiazanie[c], dane[c]) << p.nazwa;
      }
    }
    const Wynik w = g.ocena().Ocen(dane);
    if (w.rozwiazana) {
      EXPECT_EQ(w.rozwiazanie, rozwiazanie) << p.nazwa;
    }
    if (p.trudnosc < 2) {
      EXPECT_TRUE(g.GraRozwiazuje(dane, rozwiazanie)) << p.nazwa;
    }
  }
  // Beyond the five backtracks in a row that the game's search allows.
  const Cyfrowka dane = ZRysunku(g, Najtrudniejsza);
  Cyfrowka rozwiazanie;
  g.dokladny().Policz(dane, 2, &rozwiazanie);
  EXPECT_FALSE(g.GraRozwiazuje(dane, rozwiazanie));
}

TEST(Dokladny, PelnaSiatkaKazdegoRodzaju) {
  for (int rodzaj = 1; rodzaj <= 10; ++rodzaj) {
    Generator g(rodzaj);
    std::mt19937 los(static_cast<unsigned>(rodzaj));
    Cyfrowka siatka;
    ASSERT_TRUE(g.dokladny().Wypelnij(los, siatka)) << "kind " << rodzaj;
    for (int c = 0; c < g.graf().Pola(); ++c) {
      EXPECT_GE(siatka[c], 1) << "kind " << rodzaj;
      for (int s : g.graf().sasiedzi[c]) EXPECT_NE(siatka[c], siatka[s]) << "kind " << rodzaj;
    }
    EXPECT_EQ(g.dokladny().Policz(siatka, 2), 1) << "kind " << rodzaj;
  }
}

}  // namespace
}  // namespace tarsel
