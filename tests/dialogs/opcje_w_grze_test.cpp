// Options stored through the dialog's decisions change what the next frame
// draws and what the next random draw may pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dialogs/opcje.h"
#include "gra_testowa.h"
#include "ui/indeksy.h"
#include "ui/klatka.h"
#include "ui/plotno_nagrywajace.h"
#include "ui/polecenia_okna.h"

namespace {

using namespace tarsel;

// Fixture that stores options through the real dialog logic, then draws a frame onto a recording
// canvas.
class OpcjeWGrze : public GraTestowa {
 protected:
  // The options dialog opened, the pairs clicked, the marks stored.
  void Zapisz(std::initializer_list<const char*> klikniete) {
    Opcje o(*gra);
    o.Ustaw();
    for (const char* k : klikniete) o.Kliknij(IndeksParyOpcji(k));
    o.zapisz_zmiany();
  }

  std::vector<NaPlotnie> Klatka() {
    PlotnoNagrywajace p;
    // The frame time and the second marker are both set to the test clock's current time before
    // drawing.
    stan().CzasKlatki = stan().ZnacznikSekundy = zegar.teraz;
    tarsel::Klatka(*gra, okno, p, GodzinaDnia{});
    return p.rysunki;
  }

  static bool Jest(const std::vector<NaPlotnie>& r, const NaPlotnie& n) { return std::ranges::find(r, n) != r.end(); }
  // Counts only image draws taken from list l.
  static int ZListy(const std::vector<NaPlotnie>& r, Lista l) {
    return static_cast<int>(std::ranges::count_if(r, [l](const NaPlotnie& n) {
      return n.co == NaPlotnie::Co::Obraz && n.lista == l;
    }));
  }

  // The window state passed to Klatka and OtworzWybrana.
  StanOkna okno;
};

TEST_F(OpcjeWGrze, SymbolsDrawTheGivensFromTheChosenList) {
  Otworz(0);
  const struct {
    const char* klik;
    int znaki;
  } przypadki[] = {{"prz_litery", 1}, {"prz_kolory", 2}, {"prz_cyfry", 0}};
  // Letters store 1, colours 2 and digits 0, and each must draw givens from its own list.
  for (const auto& p : przypadki) {
    Zapisz({p.klik});
    const auto r = Klatka();
    EXPECT_GT(ZListy(r, ObrazySymboli(1, p.znaki)), 0) << p.klik;
    // The digits' list serves other pictures too; letters and colours only
    // the symbols.
    for (int z = 1; z < 3; ++z)
      if (z != p.znaki) {
        EXPECT_EQ(ZListy(r, ObrazySymboli(1, z)), 0) << p.klik << " list of " << z;
      }
  }
}

TEST_F(OpcjeWGrze, TheClockShowsTheChosenTime) {
  Otworz(0);
  constexpr Lista d = Lista::Drewno_dodatki;
  const struct {
    const char* klik;
    NaPlotnie tarcza;
  } przypadki[] = {{"prz_laczny", ObrazNa(d, 26, 936, 662)},
                   {"prz_zegar", ObrazNa(d, 24, 830, 736)},
                   {"prz_rozgrywki", ObrazNa(d, 25, 830, 662)}};
  for (const auto& p : przypadki) {
    Zapisz({p.klik});
    const auto r = Klatka();
    // Comparing addresses picks out the row itself, so only the chosen clock face may be drawn.
    for (const auto& q : przypadki) EXPECT_EQ(Jest(r, q.tarcza), &q == &p) << p.klik << " / " << q.klik;
  }
}

TEST_F(OpcjeWGrze, TheSkipFiltersTickOnTheSelectionScreen) {
  Wybierz();
  const struct {
    const char* klik;
    int y;
  } przypadki[] = {{"prz_rozpoczete", 352}, {"prz_ukonczone", 372}, {"prz_poddane", 392}, {"prz_zapisane", 412}};
  for (const auto& p : przypadki) {
    // Each filter's tick is image 6 of the add-ons list at x 418, one row of 20 pixels below the
    // previous filter.
    const NaPlotnie znacznik = ObrazNa(Lista::Drewno_dodatki, 6, 418, p.y);
    EXPECT_FALSE(Jest(Klatka(), znacznik)) << p.klik;
    Zapisz({p.klik});
    EXPECT_TRUE(Jest(Klatka(), znacznik)) << p.klik;
    Zapisz({p.klik});
    EXPECT_FALSE(Jest(Klatka(), znacznik)) << p.klik;
  }
}

TEST_F(OpcjeWGrze, SkippingStartedBoardsLeavesTheRandomDrawTheUntriedOne) {
  Wybierz(1, 1);  // four medium boards
  // Boards 0 and 1 are opened, which makes them started, and play then resumes from board 3.
  for (int nr = 0; nr < 2; ++nr) ASSERT_TRUE(gra->OtworzNowaGre(nr));
  gra->NowaGra();
  gra->UstawIDGry(3);
  Zapisz({"prz_rozpoczete"});
  for (int i = 0; i < 5; ++i) {
    gra->UstawIDGry(3);
    gra->Losuj();
    // In all five draws from board 3 with started boards skipped, the draw never lands on 0, 1 or
    // 3.
    EXPECT_EQ(stan().IDGry, 2);
  }
}

TEST_F(OpcjeWGrze, ChoosingFromTheListContinuesTheSaveOrStartsANewGame) {
  Otworz(0);
  const Pole p = PustePola().front();
  const int v = Rozwiazanie()[p.x][p.y];
  // The correct digit is entered and the game is saved, so continuing can bring it back.
  Wpisz(p, v);
  gra->ZapiszGre();
  const struct {
    const char* klik;
    int wartosc;
  } przypadki[] = {{"prz_nowa", 0}, {"prz_kontynuuj", v}};
  for (const auto& c : przypadki) {
    Zapisz({c.klik});
    gra->NowaGra();
    OtworzWybrana(*gra, okno);
    // New game leaves the field empty (0), while continue restores the saved digit.
    EXPECT_EQ(model().Plansza[p.x][p.y], c.wartosc) << c.klik;
  }
}

}  // namespace
