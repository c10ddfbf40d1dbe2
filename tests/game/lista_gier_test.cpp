// The board list: kinds, difficulties, the positions remembered for them,
// the random board. Which rows of the list show, and the slider, are the
// window's: tests/ui/lista_wyboru_test.cpp.
#include "game/teksty.h"
#include "gra_testowa.h"

using namespace tarsel;

class ListaGier : public GraTestowa {};

TEST_F(ListaGier, RodzajITrudnoscPamietajaPozycje) {
  Wybierz(1, 0);
  gra->UstawIDGry(12);
  gra->UstawPoziomSredni();
  EXPECT_EQ(stan().IDGry, 0);
  gra->UstawIDGry(3);
  gra->WybierzRodzaj(9);
  EXPECT_EQ(stan().Rodzaj, 9);
  EXPECT_EQ(gra->Gracz().ost_rodz_sud, 9);
  EXPECT_EQ(stan().KoniecListy, 1);  // two easy SAMURAI boards
  gra->WybierzRodzaj(1);
  EXPECT_EQ(stan().IDGry, 3);
  EXPECT_EQ(gra->Trudnosc(), 1);
  gra->UstawPoziomLatwy();
  EXPECT_EQ(stan().IDGry, 12);

  // A stored difficulty outside 0..2 reads as easy.
  gra->Gracz().sud_trudnosc[1] = 7;
  gra->ZaladujPlikZSudoku();
  EXPECT_EQ(stan().KoniecListy, Latwych - 1);
  gra->WybierzRodzaj(11);  // not a kind: ignored
  EXPECT_EQ(stan().Rodzaj, 1);
}

TEST_F(ListaGier, LosowanieTrzyWyniki) {
  Wybierz(1, 1);
  gra->Gracz().los_proby = true;
  for (int nr = 0; nr < 2; ++nr) ASSERT_TRUE(gra->OtworzNowaGre(nr));
  gra->NowaGra();

  // Boards 2 and 3 untried, 3 selected: 2 is drawn.
  gra->UstawIDGry(3);
  EXPECT_TRUE(gra->Losuj());
  EXPECT_EQ(stan().IDGry, 2);
  EXPECT_TRUE(Powiedziane().komunikaty.empty());

  ASSERT_TRUE(gra->OtworzNowaGre(2));
  gra->NowaGra();
  gra->UstawIDGry(3);
  EXPECT_FALSE(gra->Losuj());  // only the current one is left
  ASSERT_EQ(Powiedziane().komunikaty.size(), 1u);
  EXPECT_EQ(rozmowa.komunikaty[0], (RozmowaNagrywajaca::Komunikat{std::string(teksty::JedynaPlanszaLosowania), ZnakBrak}));
  EXPECT_EQ(stan().IDGry, 3);

  ASSERT_TRUE(gra->OtworzNowaGre(3));
  gra->NowaGra();
  EXPECT_FALSE(gra->Losuj());
  ASSERT_EQ(Powiedziane().komunikaty.size(), 2u);
  EXPECT_EQ(rozmowa.komunikaty[1].tekst, teksty::BrakPlanszyLosowania);
  EXPECT_EQ(rozmowa.komunikaty[1].znak, ZnakBrak);
  EXPECT_EQ(stan().IDGry, 3);
}

// A remembered position past a list's end selects its last board, and is
// remembered so.
TEST_F(ListaGier, ZapamietanaPozycjaWGranicachListy) {
  Wybierz(1, 0);
  gra->Gracz().sud_plansza[1][1] = 9;
  gra->UstawPoziomSredni();
  EXPECT_EQ(stan().IDGry, Srednich - 1);
  EXPECT_EQ(gra->Gracz().sud_plansza[1][1], Srednich - 1);
  EXPECT_EQ(gra->lista()[Srednich - 1].wczytany, 1);
}

TEST_F(ListaGier, LosowanieNaPustejLiscie) {
  Wybierz(1, 2);
  ASSERT_EQ(stan().KoniecListy, -1);
  EXPECT_EQ(stan().IDGry, 0);
  EXPECT_FALSE(gra->Losuj());
  EXPECT_EQ(Powiedziane().komunikaty.back().tekst, teksty::BrakPlanszyLosowania);
  EXPECT_EQ(stan().IDGry, 0);
}
