// Drawing is a function of the state: every drawing function takes the game
// and the window const, so that one that changed them would not compile
// here; and a frame drawn on any screen leaves both as they were.
#include <gtest/gtest.h>

#include <type_traits>

#include "gra_testowa.h"
#include "ui/ekran_planszy.h"
#include "ui/ekran_wyboru.h"
#include "ui/klatka.h"
#include "ui/panel_cyfr.h"
#include "ui/pasek_menu.h"
#include "ui/plotno_nagrywajace.h"
#include "ui/rysuj_pole.h"
#include "ui/zaslona.h"
#include "ui/zegar_ekranu.h"

namespace tarsel {
namespace {

template <typename F, typename G>
constexpr bool Sygnatura = std::is_same_v<F, G>;

static_assert(Sygnatura<decltype(&RysujKlatke), bool (*)(const Gra&, const StanOkna&, Plotno&, GodzinaDnia)>);
static_assert(Sygnatura<decltype(&RysujEkranPlanszy), void (*)(const Gra&, const StanOkna&, Plotno&, GodzinaDnia)>);
static_assert(Sygnatura<decltype(&RysujObrazyWyboru), void (*)(const Gra&, const StanOkna&, Plotno&)>);
static_assert(Sygnatura<decltype(&RysujTekstyWyboru), void (*)(const Gra&, const StanOkna&, Plotno&)>);
static_assert(Sygnatura<decltype(&RysujPanelCyfr), void (*)(const Gra&, const StanOkna&, Plotno&)>);
static_assert(Sygnatura<decltype(&RysujPasekMenu), void (*)(const StanGry&, const StanOkna&, Plotno&)>);
static_assert(Sygnatura<decltype(&RysujZnakTrybuEkranu), void (*)(const StanOkna&, Plotno&)>);
static_assert(Sygnatura<decltype(&RysujZaslone), void (*)(Plotno&, int, int)>);
static_assert(Sygnatura<decltype(&RysujZegar), void (*)(Plotno&, const OdczytZegara&)>);
static_assert(Sygnatura<decltype(&RysujGodzinyZegara), void (*)(Plotno&, const OdczytZegara&)>);
static_assert(
    Sygnatura<decltype(&RysujPole),
              void (*)(Plotno&, const Model&, int, const PolaEkranu&, const OpcjeRysowania&, int, int)>);

class RysowanieStanu : public GraTestowa {
 protected:
  // The state step, then the drawing alone, which must change nothing.
  void SprawdzRysowanie(const char* scena) {
    SCOPED_TRACE(scena);
    PlotnoNagrywajace p;
    ASSERT_TRUE(KrokKlatki(*gra, okno, true));
    const StanGry stanPrzed = stan();
    const StanOkna oknoPrzed = okno;
    EXPECT_TRUE(RysujKlatke(*gra, okno, p, GodzinaDnia{10, 20, 30}));
    EXPECT_FALSE(p.rysunki.empty());
    EXPECT_EQ(stan(), stanPrzed);
    EXPECT_EQ(okno, oknoPrzed);
  }

  StanOkna okno;
};

TEST_F(RysowanieStanu, KlatkaNieZmieniaGryAniOkna) {
  Wybierz();
  SprawdzRysowanie("the selection screen");
  Otworz(3);
  SprawdzRysowanie("a board");
  OtworzPanelCyfr(*gra, okno, PustePola().front());
  SprawdzRysowanie("the digit panel open");
  gra->PrzelaczPauze();
  SprawdzRysowanie("the cover moving");
}

}  // namespace
}  // namespace tarsel
