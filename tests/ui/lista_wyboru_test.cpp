// The board list's view on the selection screen: the selected position, the
// first visible row and the slider's knob, moved as the keys, the arrows,
// the knob and the random draw move them, and placed anew for a new list.
#include "ui/lista_wyboru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "gra_testowa.h"

namespace tarsel {
namespace {

struct Polozenie {
  int id, poczatek, suwak;
  bool operator==(const Polozenie&) const = default;
  friend void PrintTo(const Polozenie& p, std::ostream* os) {
    *os << "{id " << p.id << ", poczatek " << p.poczatek << ", suwak " << p.suwak << "}";
  }
};

class ListaWyboru : public GraTestowa {
 protected:
  // Kind and difficulty as the selection screen builds them, with the view
  // placed for the new list.
  void Wybierz(int rodzaj = 1, int trudnosc = 0) {
    GraTestowa::Wybierz(rodzaj, trudnosc);
    WidokNowejListy(*gra, okno);
  }
  Polozenie Teraz() { return {stan().IDGry, okno.PoczatekListy, okno.PozycjaSuwaka}; }
  // Every visible row of the list is loaded.
  void WidoczneWczytane() {
    for (int r = okno.PoczatekListy; r <= std::min(okno.PoczatekListy + 14, stan().KoniecListy); ++r)
      EXPECT_EQ(gra->lista()[static_cast<std::size_t>(r)].wczytany, 1) << r;
  }

  StanOkna okno;
};

TEST_F(ListaWyboru, DlugaListaOdKoncaDoKonca) {
  Wybierz();
  ASSERT_EQ(stan().KoniecListy, Latwych - 1);
  EXPECT_EQ(Teraz(), (Polozenie{0, 0, 135}));
  ListaGierWGore(*gra, okno);  // at 0: nothing
  EXPECT_EQ(Teraz(), (Polozenie{0, 0, 135}));

  for (int i = 1; i <= 14; ++i) ListaGierWDol(*gra, okno);
  EXPECT_EQ(Teraz(), (Polozenie{14, 0, 308}));
  ListaGierWDol(*gra, okno);  // the window scrolls
  EXPECT_EQ(Teraz(), (Polozenie{15, 1, 321}));
  for (int i = 0; i < 10; ++i) ListaGierWDol(*gra, okno);
  EXPECT_EQ(Teraz(), (Polozenie{19, 5, 370}));
  WidoczneWczytane();
  EXPECT_EQ(gra->Gracz().sud_plansza[1][0], 19);

  ListaGierWGore(*gra, okno);
  EXPECT_EQ(Teraz(), (Polozenie{18, 5, 358}));
  for (int i = 0; i < 13; ++i) ListaGierWGore(*gra, okno);
  EXPECT_EQ(Teraz(), (Polozenie{5, 5, 197}));
  ListaGierWGore(*gra, okno);
  EXPECT_EQ(Teraz(), (Polozenie{4, 4, 184}));
  WidoczneWczytane();
}

TEST_F(ListaWyboru, UstawNaPozycjiIWgSuwaka) {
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
      UstawNaPozycjiEx(*gra, okno, p.nr);
    else
      UstawNaPozycji(*gra, okno, p.nr);
    EXPECT_EQ(Teraz(), p.po) << p.nr;
  }
  // The knob dragged: the nearest position, scrolled minimally.
  for (const auto& [suwak, id] : std::vector<std::pair<int, int>>{{135, 0}, {370, 19}, {252, 9}, {253, 10}}) {
    okno.PozycjaSuwaka = suwak;
    UstawGreWgSuwaka(*gra, okno);
    EXPECT_EQ(stan().IDGry, id) << suwak;
  }
  WidoczneWczytane();
}

TEST_F(ListaWyboru, KrotkaIPustaLista) {
  Wybierz(1, 1);
  ASSERT_EQ(stan().KoniecListy, Srednich - 1);
  UstawNaPozycji(*gra, okno, 2);
  EXPECT_EQ(Teraz(), (Polozenie{2, 0, 292}));
  for (int i = 0; i < 5; ++i) ListaGierWDol(*gra, okno);
  EXPECT_EQ(Teraz(), (Polozenie{3, 0, 370}));
  UstawNaPozycjiEx(*gra, okno, 3);
  EXPECT_EQ(Teraz(), (Polozenie{3, 0, 370}));
  WidoczneWczytane();

  gra->ustawPoziomTrudny();
  WidokNowejListy(*gra, okno);
  EXPECT_EQ(stan().KoniecListy, -1);
  EXPECT_EQ(Teraz(), (Polozenie{0, 0, 135}));
  ListaGierWDol(*gra, okno);
  ListaGierWGore(*gra, okno);
  UstawGreWgSuwaka(*gra, okno);
  EXPECT_EQ(Teraz(), (Polozenie{0, 0, 135}));
  WylosujPlansze(*gra, okno);
  EXPECT_EQ(Teraz(), (Polozenie{0, 0, 135}));
}

TEST_F(ListaWyboru, LosowaniePokazujeWylosowanaPlansze) {
  Wybierz();
  for (int i = 0; i < 30; ++i) {
    const int przed = stan().IDGry;
    WylosujPlansze(*gra, okno);
    const int r = stan().IDGry;
    ASSERT_NE(r, przed);
    EXPECT_EQ(okno.PoczatekListy, r + 14 > stan().KoniecListy ? stan().KoniecListy - 14 : r);
    EXPECT_EQ(gra->Gracz().sud_plansza[1][0], r);
    WidoczneWczytane();
  }
  EXPECT_TRUE(Powiedziane().komunikaty.empty());
}

// A list the game builds (another difficulty or kind, from any window) gets
// the view placed once for its remembered position, from the rows shown
// before, as a jump to it places them.
TEST_F(ListaWyboru, NowaListaDostajeWidokRaz) {
  Wybierz();
  UstawNaPozycji(*gra, okno, 19);
  ASSERT_EQ(Teraz(), (Polozenie{19, 5, 370}));
  gra->UstawPoziomSredni();
  EXPECT_EQ(Teraz(), (Polozenie{0, 5, 370})) << "the view waits for the window";
  WidokNowejListy(*gra, okno);
  EXPECT_EQ(Teraz(), (Polozenie{0, 0, 135}));
  UstawNaPozycji(*gra, okno, 2);
  WidokNowejListy(*gra, okno);  // no new list: the view stays
  EXPECT_EQ(Teraz(), (Polozenie{2, 0, 292}));
  gra->UstawPoziomLatwy();
  WidokNowejListy(*gra, okno);
  EXPECT_EQ(Teraz(), (Polozenie{19, 5, 370}));
  WidoczneWczytane();
}

}  // namespace
}  // namespace tarsel
