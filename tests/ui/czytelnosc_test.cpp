// Symbols taken from the generated lists. Candidates and notes of the
// multi-grid kinds: large in their third of the cell and at 4.5:1 or more
// against every cell background of the kind, its darkest grain included.
// Every symbol of every kind: clear of the selection frame.
#include <gtest/gtest.h>

#include <QPainter>

#include "board/rodzaje.h"
#include "board/uklad_ekranu.h"
#include "kontrast.h"
#include "ui/indeksy.h"
#include "ui/lista_obrazow.h"
#include "ui/ramka_zaznaczenia.h"

namespace tarsel {
namespace {

using testy::Kontrast;
using testy::Luminancja;
using testy::LuminancjaKwantyl;

TEST(Czytelnosc, KandydaciINotatkiNaKazdymTlePolaWieluPlansz) {
  const ZestawObrazow z = ZestawObrazow::Wczytaj(TARSEL_GAME_DIR);
  for (int rodzaj : {7, 9}) {  // DOUBLE: 40-pixel cells; TRIO, SAMURAI, SOHEI: 31
    const int uklad = UkladRodzaju(rodzaj);
    const Lista plansza = ObrazyPlanszy(rodzaj);
    for (int a : {1, 2}) {
      const QImage tlo = z[plansza].Obraz(IndeksTlaPola(uklad, a)).convertToFormat(QImage::Format_ARGB32);
      const int bok = tlo.width();
      const double trzecia = bok / 3.0;
      // Inside the bevel: the darkest 5 % of the wood.
      const double ciemneTlo = LuminancjaKwantyl(tlo, tlo.rect().adjusted(1, 1, -1, -1), 0.05);
      for (int znaki : {0, 1}) {  // digits, letters
        const Lista symbole = ObrazySymboli(rodzaj, znaki);
        for (int blok = 1; blok <= 2; ++blok)
          for (int v = 1; v <= 9; ++v) {
            SCOPED_TRACE(testing::Message() << "kind " << rodzaj << ", zone " << a << ", set " << znaki << ", block "
                                            << blok << ", value " << v);
            const QImage znak = z[symbole].Obraz(IndeksSymbolu(uklad, blok, Wariant::Notatka, v))
                                    .convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(znak.isNull());
            QImage pole = tlo;
            QPainter(&pole).drawImage(0, 0, znak);
            // The glyph's solid pixels, and the lightest of them on the cell.
            int pelne = 0, gora = bok, dol = -1;
            double najjasniejszy = 0;
            for (int y = 0; y < znak.height() && y < bok; ++y)
              for (int x = 0; x < znak.width() && x < bok; ++x) {
                const int alfa = qAlpha(znak.pixel(x, y));
                if (alfa > 128) gora = std::min(gora, y), dol = std::max(dol, y);
                if (alfa < 250) continue;
                ++pelne;
                najjasniejszy = std::max(najjasniejszy, Luminancja(pole.pixelColor(x, y)));
              }
            ASSERT_GE(pelne, 6) << "no solid stroke";
            EXPECT_GE(Kontrast(najjasniejszy, ciemneTlo), 4.5)
                << "glyph " << najjasniejszy << ", background " << ciemneTlo;
            EXPECT_GE(dol - gora + 1, 0.65 * trzecia) << "glyph height of a " << trzecia << "-pixel third";
          }
      }
    }
  }
}

// Every symbol of every kind and set (digits, letters, colours) keeps clear
// of the selection frame: what it inks lies inside its cell, the frame's
// width from each edge. Notes of the bottom row and candidates of the side
// columns included.
TEST(Czytelnosc, ZnakiWPoluZMarginesemRamki) {
  const ZestawObrazow z = ZestawObrazow::Wczytaj(TARSEL_GAME_DIR);
  for (int rodzaj : {1, 7, 9}) {  // the three layout families
    const int uklad = UkladRodzaju(rodzaj);
    const int bok = KwadratUkladu(uklad, 0, 0).Rozmiar;
    const QRect wnetrze = QRect(0, 0, bok, bok).adjusted(GruboscRamki, GruboscRamki, -GruboscRamki, -GruboscRamki);
    for (int znaki = 0; znaki <= 2; ++znaki) {
      const Lista symbole = ObrazySymboli(rodzaj, znaki);
      for (int blok = 1; blok <= (uklad == 0 ? 9 : 2); ++blok)
        for (int w = 0; w < LiczbaWariantow; ++w)
          for (int v = 1; v <= 9; ++v) {
            const QImage znak = z[symbole].Obraz(IndeksSymbolu(uklad, blok, static_cast<Wariant>(w), v))
                                    .convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(znak.isNull());
            QRect tusz;
            for (int y = 0; y < znak.height(); ++y)
              for (int x = 0; x < znak.width(); ++x)
                if (qAlpha(znak.pixel(x, y)) > 0) tusz |= QRect(x, y, 1, 1);
            ASSERT_TRUE(wnetrze.contains(tusz))
                << "kind " << rodzaj << ", set " << znaki << ", block " << blok << ", variant " << w << ", value "
                << v << ": inks " << tusz.x() << ".." << tusz.right() << " x " << tusz.y() << ".." << tusz.bottom()
                << " of a " << bok << "-pixel cell";
          }
    }
  }
}

}  // namespace
}  // namespace tarsel
