#include "boardgen/kolekcja.h"

#include <gtest/gtest.h>

#include "boardgen/sprawdzenie.h"

namespace tarsel {
namespace {

TEST(Kolekcja, TakaSamaNaJednymIDwochWatkach) {
  const auto jeden = GenerujKolekcje(4, 99, 2, 1);
  const auto dwa = GenerujKolekcje(4, 99, 2, 2);
  ASSERT_EQ(jeden.size(), 6u);
  ASSERT_EQ(dwa.size(), 6u);
  Generator g(4);
  for (std::size_t i = 0; i < jeden.size(); ++i) {
    EXPECT_EQ(jeden[i].dane, dwa[i].dane) << i;
    EXPECT_EQ(jeden[i].trudnosc, static_cast<int>(i / 2)) << i;
    EXPECT_EQ(jeden[i].ziarno, ZiarnoPlanszy(99, 4, jeden[i].trudnosc, i % 2)) << i;
    Model m = g.Ksztalt();
    WpiszDoModelu(g.graf(), jeden[i].dane, m);
    EXPECT_EQ(SprawdzPlansze(g, m, jeden[i].trudnosc), "") << i;
  }
}

TEST(Kolekcja, ZiarnoZalezyOdKazdejWspolrzednej) {
  const std::uint32_t z = ZiarnoPlanszy(1, 2, 1, 3, 0);
  EXPECT_NE(z, ZiarnoPlanszy(2, 2, 1, 3, 0));
  EXPECT_NE(z, ZiarnoPlanszy(1, 3, 1, 3, 0));
  EXPECT_NE(z, ZiarnoPlanszy(1, 2, 2, 3, 0));
  EXPECT_NE(z, ZiarnoPlanszy(1, 2, 1, 4, 0));
  EXPECT_NE(z, ZiarnoPlanszy(1, 2, 1, 3, 1));
}

}  // namespace
}  // namespace tarsel
