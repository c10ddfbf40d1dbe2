/*
 * Tests the Model helpers. The tests cover clearing the board, the copies between Plansza and
 * Rozwiazanie, keeping only the given cells, the ascending text of digit sets, and the tables of
 * variant and difficulty names.
 */
#include <gtest/gtest.h>

#include "board/model.h"
#include "board/rodzaje.h"

namespace tarsel {
namespace {

// Every layer gets a value that differs from a default-built Model, so each comparison after
// clearing proves something. The value 1 + (x + y) % 9 lies in 1..9.
void WypelnijWszystko(Model& m) {
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) {
      for (auto* w : {&m.Plansza, &m.Stale, &m.Rozwiazanie, &m.Kwadrat, &m.Strefa, &m.StrefaDod,
                      &m.StrefaKolor, &m.Konflikty, &m.BezKandydatow})
        (*w)[x][y] = 1 + (x + y) % 9;
      // 0x3FE holds bits 1 to 9, the full set of digits, since bit 0 is unused.
      m.Zajete[x][y] = 0x3FE;
      m.Kandydaci[x][y] = 0x2;
      m.Notatki[x][y] = "12";
    }
}

TEST(Model, WyczyscPlanszeZostawiaTylkoBezKandydatow) {
  Model m;
  WypelnijWszystko(m);
  WyczyscPlansze(m);
  const Model pusty;
  EXPECT_EQ(m.Plansza, pusty.Plansza);
  EXPECT_EQ(m.Stale, pusty.Stale);
  EXPECT_EQ(m.Rozwiazanie, pusty.Rozwiazanie);
  EXPECT_EQ(m.Kwadrat, pusty.Kwadrat);
  EXPECT_EQ(m.Strefa, pusty.Strefa);
  EXPECT_EQ(m.StrefaDod, pusty.StrefaDod);
  EXPECT_EQ(m.StrefaKolor, pusty.StrefaKolor);
  EXPECT_EQ(m.Konflikty, pusty.Konflikty);
  EXPECT_EQ(m.Zajete, pusty.Zajete);
  EXPECT_EQ(m.Kandydaci, pusty.Kandydaci);
  EXPECT_EQ(m.Notatki, pusty.Notatki);
  // BezKandydatow is the only layer that clearing leaves alone.
  EXPECT_EQ(m.BezKandydatow[4][7], 1 + (4 + 7) % 9) << "the next candidate pass rewrites it";
}

TEST(Model, ZostawStaleIKopiowanie) {
  Model m;
  m.Plansza[0][0] = 5;
  m.Stale[0][0] = 1;
  m.Plansza[3][2] = 7;  // the player's digit
  // KopiujDoRozwiazania copies the whole board, the player's digit included. ZostawStale then
  // zeroes every Rozwiazanie cell whose Stale is 0. KopiujDoPlanszy copies back over the board, so
  // the player's 7 is gone.
  KopiujDoRozwiazania(m);
  EXPECT_EQ(m.Rozwiazanie[3][2], 7);
  ZostawStale(m);
  EXPECT_EQ(m.Rozwiazanie[0][0], 5);
  EXPECT_EQ(m.Rozwiazanie[3][2], 0);
  m.Rozwiazanie[8][8] = 9;
  KopiujDoPlanszy(m);
  EXPECT_EQ(m.Plansza[8][8], 9);
  EXPECT_EQ(m.Plansza[3][2], 0);
  EXPECT_EQ(m.Plansza[0][0], 5);
}

TEST(Model, TekstZbioruRosnaco) {
  EXPECT_EQ(TekstZbioru(0), "");
  // The order in which the bits are OR'ed does not matter: the text always lists the digits in
  // ascending order.
  EXPECT_EQ(TekstZbioru(Bit(9) | Bit(1) | Bit(4) | Bit(7)), "1479");
  EXPECT_EQ(TekstZbioru(WszystkieCyfry), "123456789");
  EXPECT_EQ(LiczbaCyfr(WszystkieCyfry), 9);
}

TEST(Rodzaje, TabelaRodzajow) {
  struct {
    int rodzaj;
    const char* nazwa;
    int uklad;
  } const tabela[] = {{1, "STANDARD", 0}, {2, "X", 0},       {3, "ASTERISK", 0}, {4, "HYPER", 0},
                      {5, "DG", 0},       {6, "STAR", 0},    {7, "DOUBLE", 1},   {8, "TRIO", 2},
                      {9, "SAMURAI", 2},  {10, "SOHEI", 2}};
  for (const auto& r : tabela) {
    EXPECT_EQ(NazwaRodzaju(r.rodzaj), r.nazwa);
    EXPECT_EQ(UkladRodzaju(r.rodzaj), r.uklad) << r.nazwa;
  }
  // Kinds are numbered 1 to 10; 0 and 11 fall outside the table and give an empty name.
  EXPECT_TRUE(NazwaRodzaju(0).empty());
  EXPECT_TRUE(NazwaRodzaju(11).empty());
}

TEST(Rodzaje, NazwyTrudnosci) {
  EXPECT_EQ(NazwaTrudnosci(0), "ŁATWY");
  EXPECT_EQ(NazwaTrudnosci(1), "ŚREDNI");
  EXPECT_EQ(NazwaTrudnosci(2), "TRUDNY");
  // Difficulty runs from 0 to 2; anything past that gives an empty name.
  EXPECT_TRUE(NazwaTrudnosci(3).empty());
}

}  // namespace
}  // namespace tarsel
