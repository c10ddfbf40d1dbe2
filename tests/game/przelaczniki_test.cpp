// Switching the candidate and conflict display.
#include "gra_testowa.h"

using namespace tarsel;

namespace {

bool JakisKonflikt(const Model& m) {
  for (const auto& kolumna : m.Konflikty)
    for (const int k : kolumna)
      if (k != 0) return true;
  return false;
}

}  // namespace

class Przelaczniki : public GraTestowa {
 protected:
  // An empty cell given the digit of a given in its column: a conflict.
  Pole WpiszKonflikt() {
    for (const Pole p : PustePola())
      for (int y = 0; y < Bok; ++y)
        if (model().Zywe(p.x, y) && model().Stale[p.x][y] == 1) {
          Wpisz(p, model().Plansza[p.x][y]);
          return p;
        }
    ADD_FAILURE() << "no given in the column of an empty cell";
    return {};
  }
};

TEST_F(Przelaczniki, KonfliktyWlaczoneLiczaWylaczoneCzyszcza) {
  Otworz(0);
  const Pole p = WpiszKonflikt();
  ASSERT_FALSE(JakisKonflikt(model()));  // nothing shown: nothing refreshed
  gra->PrzelaczKonflikty();
  EXPECT_TRUE(gra->Gracz().pokaz_konflikty);
  EXPECT_EQ(model().Konflikty[p.x][p.y], 1);

  // Off clears them, also while the candidates are still shown.
  gra->PrzelaczPodpowiedzi();
  ASSERT_TRUE(JakisKonflikt(model()));
  gra->PrzelaczKonflikty();
  EXPECT_FALSE(gra->Gracz().pokaz_konflikty);
  EXPECT_FALSE(JakisKonflikt(model()));
}

TEST_F(Przelaczniki, PodpowiedziWlaczoneOdswiezaja) {
  Otworz(0);
  const auto puste = PustePola();
  // Two empty cells of one column: a digit in one leaves the other's candidates.
  Pole a{-1, -1}, b{-1, -1};
  for (std::size_t i = 0; i + 1 < puste.size() && a.x < 0; ++i)
    if (puste[i].x == puste[i + 1].x) a = puste[i], b = puste[i + 1];
  ASSERT_GE(a.x, 0);
  gra->PrzelaczPodpowiedzi();
  ASSERT_TRUE(gra->Gracz().pokaz_podpowiedzi);
  const ZbiorCyfr kandydaci = model().Kandydaci[b.x][b.y];
  int cyfra = 1;
  while (cyfra <= 9 && (kandydaci & Bit(cyfra)) == 0) ++cyfra;
  ASSERT_LE(cyfra, 9);

  gra->PrzelaczPodpowiedzi();  // off: no refresh on a move
  EXPECT_FALSE(gra->Gracz().pokaz_podpowiedzi);
  Wpisz(a, cyfra);
  EXPECT_EQ(model().Kandydaci[b.x][b.y], kandydaci);
  gra->PrzelaczPodpowiedzi();
  EXPECT_EQ(model().Kandydaci[b.x][b.y], kandydaci & ~Bit(cyfra));
}
