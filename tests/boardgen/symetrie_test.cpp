#include "boardgen/symetrie.h"

#include <gtest/gtest.h>

#include <random>

#include "boardgen/generator.h"

namespace tarsel {
namespace {

// Turns and reflections that keep each shape: all eight for the square
// shapes, the four that keep the diagonal of grids for DOUBLE and TRIO.
const int Liczby[] = {8, 8, 8, 8, 8, 8, 4, 4, 8, 8};

TEST(Symetrie, LiczbaSymetriiRodzaju) {
  for (int rodzaj = 1; rodzaj <= 10; ++rodzaj) {
    Generator g(rodzaj);
    EXPECT_EQ(static_cast<int>(Symetrie(g.graf()).Obrazy().size()), Liczby[rodzaj - 1]) << "kind " << rodzaj;
  }
}

TEST(Symetrie, KluczTakiSamPoSymetriiIZamianieCyfr) {
  for (int rodzaj : {2, 7, 10}) {
    Generator g(rodzaj);
    const Symetrie symetrie(g.graf());
    const Wygenerowana w = g.Generuj(1, 7);
    const std::string klucz = symetrie.Klucz(w.dane);
    for (const auto& obraz : symetrie.Obrazy()) {
      Cyfrowka przeniesiona(w.dane.size());
      for (std::size_t c = 0; c < w.dane.size(); ++c)
        przeniesiona[obraz[c]] = w.dane[c] == 0 ? 0 : static_cast<std::uint8_t>(10 - w.dane[c]);
      EXPECT_EQ(symetrie.Klucz(przeniesiona), klucz) << "kind " << rodzaj;
    }
    Cyfrowka inna = w.dane;
    for (auto& d : inna)
      if (d != 0) {
        d = 0;
        break;
      }
    EXPECT_NE(symetrie.Klucz(inna), klucz) << "kind " << rodzaj;
  }
}

}  // namespace
}  // namespace tarsel
