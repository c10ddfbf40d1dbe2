#include "ui/indeksy.h"

#include <gtest/gtest.h>

namespace tarsel {
namespace {

TEST(Indeksy, LiczbaObrazowKazdejListy) {
  const std::pair<Lista, int> listy[] = {
      {Lista::Drewno_menu, 29},
      {Lista::DrewnoWyborGry, 46},
      {Lista::Drewno_kolory, 18},
      {Lista::Drewno_dodatki, 79},  // the last three the explanation's band
      {Lista::Drewno_trio, 104},
      {Lista::Drewno_double, 102},
      {Lista::Drewno, 424},
      {Lista::drewno_literki_standard, 424},
      {Lista::drewno_literki_double, 102},
      {Lista::drewno_literki_trio, 104},
      {Lista::drewno_kolory_standard, 424},
      {Lista::drewno_kolory_double, 102},
      {Lista::drewno_kolory_trio, 104},
  };
  for (auto [l, n] : listy) EXPECT_EQ(LiczbaObrazow(l), n) << static_cast<int>(l);
}

TEST(Indeksy, ListySymboliRodzajuIZestawu) {
  struct {
    int rodzaj, rodz_znakow;
    Lista plansza, symbole;
  } const przypadki[] = {
      {1, 0, Lista::Drewno, Lista::Drewno},
      {6, 1, Lista::Drewno, Lista::drewno_literki_standard},
      {3, 2, Lista::Drewno, Lista::drewno_kolory_standard},
      {7, 0, Lista::Drewno_double, Lista::Drewno_double},
      {7, 1, Lista::Drewno_double, Lista::drewno_literki_double},
      {7, 2, Lista::Drewno_double, Lista::drewno_kolory_double},
      {8, 0, Lista::Drewno_trio, Lista::Drewno_trio},
      {9, 2, Lista::Drewno_trio, Lista::drewno_kolory_trio},
      {10, 1, Lista::Drewno_trio, Lista::drewno_literki_trio},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(ObrazyPlanszy(p.rodzaj), p.plansza) << p.rodzaj;
    EXPECT_EQ(ObrazySymboli(p.rodzaj, p.rodz_znakow), p.symbole) << p.rodzaj << " " << p.rodz_znakow;
  }
}

TEST(Indeksy, BlokiSymboli) {
  struct {
    int uklad, blok;
    Wariant w;
    int v, indeks;
  } const przypadki[] = {
      {0, 1, Wariant::Stala, 1, 19},           {0, 1, Wariant::Notatka, 9, 63},
      {0, 3, Wariant::Gracza, 5, 122},         {0, 3, Wariant::GraczaKonflikt, 5, 131},
      {0, 9, Wariant::Stala, 1, 379},          {0, 9, Wariant::Notatka, 9, 423},
      {1, 1, Wariant::Stala, 1, 11},           {1, 2, Wariant::Stala, 4, 60},
      {1, 2, Wariant::StalaKonflikt, 9, 101 - 9}, {2, 1, Wariant::Gracza, 1, 22},
      {2, 2, Wariant::Notatka, 9, 103},
  };
  for (const auto& p : przypadki) EXPECT_EQ(IndeksSymbolu(p.uklad, p.blok, p.w, p.v), p.indeks);
  EXPECT_EQ(IndeksBrakuKandydatow(1, 1), 10);
  EXPECT_EQ(IndeksBrakuKandydatow(2, 2), 58);
  EXPECT_EQ(IndeksTlaPola(1, 2), 2);
  EXPECT_EQ(IndeksTlaPola(2, 1), 3);
}

}  // namespace
}  // namespace tarsel
