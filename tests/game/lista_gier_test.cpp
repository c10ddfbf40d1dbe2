// The board list: positioning, the slider, kinds, difficulties, the random
// board.
#include "game/teksty.h"
#include "gra_testowa.h"

using namespace tarsel;

namespace {

struct Polozenie {
  int id, poczatek, suwak;
  bool operator==(const Polozenie&) const = default;
  friend void PrintTo(const Polozenie& p, std::ostream* os) {
    *os << "{id " << p.id << ", poczatek " << p.poczatek << ", suwak " << p.suwak << "}";
  }
};

}  // namespace

class ListaGier : public GraTestowa {
 protected:
  Polozenie Teraz() { return {stan().IDGry, stan().PoczatekListy, stan().PozycjaSuwaka}; }
  // Every visible row of the list is loaded.
  void WidoczneWczytane() {
    for (int r = stan().PoczatekListy; r <= std::min(stan().PoczatekListy + 14, stan().KoniecListy); ++r)
      EXPECT_EQ(gra->lista()[static_cast<std::size_t>(r)].wczytany, 1) << r;
  }
};

TEST_F(ListaGier, DlugaListaOdKoncaDoKonca) {
  Wybierz();
  ASSERT_EQ(stan().KoniecListy, Latwych - 1);
  EXPECT_EQ(Teraz(), (Polozenie{0, 0, 135}));
  gra->ListaGierWGore();  // at 0: nothing
  EXPECT_EQ(Teraz(), (Polozenie{0, 0, 135}));

  for (int i = 1; i <= 14; ++i) gra->ListaGierWDol();
  EXPECT_EQ(Teraz(), (Polozenie{14, 0, 308}));
  gra->ListaGierWDol();  // the window scrolls
  EXPECT_EQ(Teraz(), (Polozenie{15, 1, 321}));
  for (int i = 0; i < 10; ++i) gra->ListaGierWDol();
  EXPECT_EQ(Teraz(), (Polozenie{19, 5, 370}));
  WidoczneWczytane();
  EXPECT_EQ(gra->Gracz().sud_plansza[1][0], 19);

  gra->ListaGierWGore();
  EXPECT_EQ(Teraz(), (Polozenie{18, 5, 358}));
  for (int i = 0; i < 13; ++i) gra->ListaGierWGore();
  EXPECT_EQ(Teraz(), (Polozenie{5, 5, 197}));
  gra->ListaGierWGore();
  EXPECT_EQ(Teraz(), (Polozenie{4, 4, 184}));
  WidoczneWczytane();
}

TEST_F(ListaGier, UstawNaPozycjiIWgSuwaka) {
  Wybierz();
  struct Przypadek {
    int nr;
    bool ex;
    Polozenie po;
  };
  // Each case starts where the one before ended.
  const Przypadek przypadki[] = {
      {19, false, {19, 5, 370}},  // past the window: shown from the end
      {2, false, {2, 2, 160}},    // before it: shown at the top
      {10, false, {10, 2, 259}},  // inside: stays
      {17, true, {17, 3, 345}},   // minimal scroll down
      {0, true, {0, 0, 135}},     // minimal scroll up
      {-5, false, {0, 0, 135}},   // clamped
      {99, true, {19, 5, 370}},
  };
  for (const Przypadek& p : przypadki) {
    if (p.ex)
      gra->UstawNaPozycjiEx(p.nr);
    else
      gra->UstawNaPozycji(p.nr);
    EXPECT_EQ(Teraz(), p.po) << p.nr;
  }
  // The knob dragged: the nearest position, scrolled minimally.
  for (const auto& [suwak, id] : std::vector<std::pair<int, int>>{{135, 0}, {370, 19}, {252, 9}, {253, 10}}) {
    stan().PozycjaSuwaka = suwak;
    gra->UstawGreWgSuwaka();
    EXPECT_EQ(stan().IDGry, id) << suwak;
  }
  WidoczneWczytane();
}

TEST_F(ListaGier, KrotkaIPustaLista) {
  Wybierz(1, 1);
  ASSERT_EQ(stan().KoniecListy, Srednich - 1);
  gra->UstawNaPozycji(2);
  EXPECT_EQ(Teraz(), (Polozenie{2, 0, 292}));
  for (int i = 0; i < 5; ++i) gra->ListaGierWDol();
  EXPECT_EQ(Teraz(), (Polozenie{3, 0, 370}));
  gra->UstawNaPozycjiEx(3);
  EXPECT_EQ(Teraz(), (Polozenie{3, 0, 370}));
  WidoczneWczytane();

  gra->ustawPoziomTrudny();
  EXPECT_EQ(stan().KoniecListy, -1);
  EXPECT_EQ(Teraz(), (Polozenie{0, 0, 135}));
  gra->ListaGierWDol();
  gra->ListaGierWGore();
  gra->UstawGreWgSuwaka();
  EXPECT_EQ(Teraz(), (Polozenie{0, 0, 135}));
  rozmowa.odpowiedzi = {};
  gra->Losuj();
  EXPECT_EQ(rozmowa.komunikaty.back().tekst, teksty::BrakPlanszyLosowania);
}

TEST_F(ListaGier, RodzajITrudnoscPamietajaPozycje) {
  Wybierz(1, 0);
  gra->UstawNaPozycji(12);
  gra->UstawPoziomSredni();
  EXPECT_EQ(stan().IDGry, 0);
  gra->UstawNaPozycji(3);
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
  gra->UstawNaPozycji(3);
  gra->Losuj();
  EXPECT_EQ(stan().IDGry, 2);
  EXPECT_TRUE(rozmowa.komunikaty.empty());

  ASSERT_TRUE(gra->OtworzNowaGre(2));
  gra->NowaGra();
  gra->UstawNaPozycji(3);
  gra->Losuj();  // only the current one is left
  ASSERT_EQ(rozmowa.komunikaty.size(), 1u);
  EXPECT_EQ(rozmowa.komunikaty[0], (RozmowaNagrywajaca::Komunikat{std::string(teksty::JedynaPlanszaLosowania), ZnakBrak}));
  EXPECT_EQ(stan().IDGry, 3);

  ASSERT_TRUE(gra->OtworzNowaGre(3));
  gra->NowaGra();
  gra->Losuj();
  ASSERT_EQ(rozmowa.komunikaty.size(), 2u);
  EXPECT_EQ(rozmowa.komunikaty[1].tekst, teksty::BrakPlanszyLosowania);
  EXPECT_EQ(rozmowa.komunikaty[1].znak, ZnakBrak);
  EXPECT_EQ(stan().IDGry, 3);
}

TEST_F(ListaGier, LosowaniePokazujeWylosowanaPlansze) {
  Wybierz();
  for (int i = 0; i < 30; ++i) {
    const int przed = stan().IDGry;
    gra->Losuj();
    const int r = stan().IDGry;
    ASSERT_NE(r, przed);
    EXPECT_EQ(stan().PoczatekListy, r + 14 > stan().KoniecListy ? stan().KoniecListy - 14 : r);
    EXPECT_EQ(gra->Gracz().sud_plansza[1][0], r);
    WidoczneWczytane();
  }
  EXPECT_TRUE(rozmowa.komunikaty.empty());
}
