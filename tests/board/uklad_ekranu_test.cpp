#include "board/uklad_ekranu.h"

#include <gtest/gtest.h>

namespace tarsel {
namespace {

TEST(UkladEkranu, PrzykladoweKwadraty) {
  struct {
    int uklad, c, r;
    KwadratPola k;
  } const przypadki[] = {
      {0, 0, 0, {123, 116, 61}}, {0, 3, 0, {311, 116, 61}},  {0, 8, 8, {623, 616, 61}},
      {1, 6, 6, {339, 335, 40}}, {1, 14, 14, {671, 667, 40}}, {2, 3, 20, {161, 705, 31}},
      {2, 20, 20, {715, 705, 31}},
  };
  for (const auto& p : przypadki) EXPECT_EQ(KwadratUkladu(p.uklad, p.c, p.r), p.k) << p.uklad << " " << p.c << " " << p.r;
}

TEST(UkladEkranu, ObszarKazdejRodziny) {
  struct {
    int uklad, liczba;
  } const rodziny[] = {{0, 81}, {1, 153}, {2, 441}, {3, 0}, {-1, 0}};
  for (const auto& f : rodziny) {
    int n = 0;
    for (int c = 0; c < Bok; ++c)
      for (int r = 0; r < Bok; ++r) n += WObszarzeUkladu(f.uklad, c, r);
    EXPECT_EQ(n, f.liczba) << f.uklad;
  }
  EXPECT_FALSE(WObszarzeUkladu(1, 10, 2));
  EXPECT_FALSE(WObszarzeUkladu(1, 2, 10));
  EXPECT_TRUE(WObszarzeUkladu(1, 14, 6));
}

TEST(UkladEkranu, WypelniaTylkoObszar) {
  PolaEkranu pola{};
  WypelnijUklad(pola, 2);
  WypelnijUklad(pola, 0);
  EXPECT_EQ(pola[8][8], (KwadratPola{623, 616, 61}));
  EXPECT_EQ(pola[20][20], (KwadratPola{715, 705, 31}));
  const PolaEkranu przed = pola;
  WypelnijUklad(pola, 3);
  EXPECT_EQ(pola, przed);
}

}  // namespace
}  // namespace tarsel
