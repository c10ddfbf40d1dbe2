// artgen's pictures: wood whose pieces join without a seam, and shape
// pictures that show every region of their kind.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "board/rodzaje.h"
#include "dialogs/pary_opcji.h"
#include "instalator.h"
#include "opcje.h"
#include "ksztalty/ksztalty.h"
#include "listy.h"
#include "plansze.h"
#include "styl.h"

namespace tarsel::art {
namespace {

int Krok(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The mean step between column x - 1 and column x over the rows.
double KrokKolumny(const QImage& o, int x, int y1, int y2) {
  double s = 0;
  for (int y = y1; y <= y2; ++y) s += Krok(o.pixel(x - 1, y), o.pixel(x, y));
  return s / (y2 - y1 + 1);
}

// The mean step between row y - 1 and row y over the columns.
double KrokWiersza(const QImage& o, int y, int x1, int x2) {
  double s = 0;
  for (int x = x1; x <= x2; ++x) s += Krok(o.pixel(x, y - 1), o.pixel(x, y));
  return s / (x2 - x1 + 1);
}

// The texture repeats: from its last column to its first and from its last
// row to its first the wood goes on as it does between any two neighbours.
TEST(Drewno, KrawedzieTeksturySchodzaSieBezSzwu) {
  for (Ton ton : {Ton::Jasne, Ton::Srednie, Ton::Ciemne}) {
    SCOPED_TRACE(static_cast<int>(ton));
    const QImage& t = Drewno(ton);
    const int w = t.width(), h = t.height();
    // The texture set beside and below itself.
    QImage dwa(2 * w, 2 * h, QImage::Format_RGB32);
    for (int y = 0; y < 2 * h; ++y)
      for (int x = 0; x < 2 * w; ++x) dwa.setPixel(x, y, t.pixel(x % w, y % h));
    double kolumny = 0, wiersze = 0;
    for (int x = 1; x < w; ++x) kolumny += KrokKolumny(t, x, 0, h - 1) / (w - 1);
    for (int y = 1; y < h; ++y) wiersze += KrokWiersza(t, y, 0, w - 1) / (h - 1);
    EXPECT_LT(KrokKolumny(dwa, w, 0, h - 1), 1.5 * kolumny);
    EXPECT_LT(KrokWiersza(dwa, h, 0, w - 1), 1.5 * wiersze);
  }
}

// The selection screen's wood is one piece: where its texture starts again
// (x 824, y 668) the step is like its neighbours', in the strips that no
// panel covers.
TEST(Drewno, TloEkranuWyboruBezSzwu) {
  const QImage tlo = Lista(tarsel::Lista::DrewnoWyborGry).at(0).convertToFormat(QImage::Format_RGB32);
  double kolumny = 0, wiersze = 0;
  for (int x = 780; x <= 870; ++x)
    if (x != 824) kolumny += KrokKolumny(tlo, x, 753, 767) / 90;
  for (int y = 640; y <= 700; ++y)
    if (y != 668) wiersze += KrokWiersza(tlo, y, 390, 690) / 60;
  EXPECT_LT(KrokKolumny(tlo, 824, 753, 767), 2 * kolumny);
  EXPECT_LT(KrokWiersza(tlo, 668, 390, 690), 2 * wiersze);
}

// Two cells of a kind's picture share a colour exactly when they share a
// colour zone of the board: boxes, extra regions and DG's nine groups show.
TEST(Miniatura, KolorPolaTenSamCoStrefy) {
  for (int rodzaj = 1; rodzaj <= LiczbaRodzajow; ++rodzaj) {
    SCOPED_TRACE(testing::Message() << "kind " << rodzaj);
    const QImage o = Miniatura(rodzaj, QSize(330, 264));
    Model m;
    UstawKsztalt(m, rodzaj);
    // The live cells span the whole field of the layout.
    int x1 = o.width(), y1 = o.height(), x2 = -1, y2 = -1;
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x)
        if (qAlpha(o.pixel(x, y)) > 0) x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
    const int boki = UkladRodzaju(rodzaj) == 0 ? 9 : UkladRodzaju(rodzaj) == 1 ? 15 : 21;
    const int bok = (x2 - x1 + 1) / boki;
    ASSERT_EQ(bok, (y2 - y1 + 1) / boki);
    std::map<QRgb, int> strefaKoloru;
    std::map<int, QRgb> kolorStrefy;
    for (int c = 0; c < boki; ++c)
      for (int r = 0; r < boki; ++r) {
        if (!m.Zywe(c, r)) continue;
        const QRgb kolor = o.pixel(x1 + c * bok + bok / 2, y1 + r * bok + bok / 2);
        const int strefa = m.StrefaKolor[c][r];
        ASSERT_EQ(strefaKoloru.emplace(kolor, strefa).first->second, strefa) << "cell " << c << ", " << r;
        ASSERT_EQ(kolorStrefy.emplace(strefa, kolor).first->second, kolor) << "cell " << c << ", " << r;
      }
  }
}

// The application icon in each size of a theme: square, transparent in the
// corners round the rounded board, and the same picture at every size (the
// small ones are the large one drawn smaller, not something else).
TEST(IkonaGry, KazdyRozmiarTenSamObraz) {
  const auto ikony = IkonyGry();
  ASSERT_EQ(ikony.size(), std::size(RozmiaryIkony));
  const QImage duza = IkonaGry(256);
  for (std::size_t i = 0; i < ikony.size(); ++i) {
    const int bok = RozmiaryIkony[i];
    SCOPED_TRACE(bok);
    const auto& [nazwa, ikona] = ikony[i];
    EXPECT_EQ(nazwa, QStringLiteral("%1x%1/apps/tarsel-sudoku.png").arg(bok));
    ASSERT_EQ(ikona.size(), QSize(bok, bok));
    EXPECT_EQ(qAlpha(ikona.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(ikona.pixel(bok - 1, bok - 1)), 0);
    EXPECT_EQ(qAlpha(ikona.pixel(bok / 2, bok / 2)), 255);
    const QImage wzor = duza.scaled(bok, bok, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double roznica = 0;
    for (int y = 0; y < bok; ++y)
      for (int x = 0; x < bok; ++x) roznica += Krok(ikona.pixel(x, y), wzor.pixel(x, y));
    EXPECT_LT(roznica / (bok * bok), 30.0);
  }
}

// The options background of a packaged game differs from the usual one in
// the update group alone (heading and cloth), where it says where new
// versions come from.
TEST(TloOpcji, PakietZmieniaTylkoGrupeAktualizacji) {
  QImage zwykle, pakiet;
  for (const auto& [nazwa, obraz] : OknoOpcji()) {
    if (nazwa == "opcje.png") zwykle = obraz.convertToFormat(QImage::Format_RGB32);
    if (nazwa == "opcje_pakiet.png") pakiet = obraz.convertToFormat(QImage::Format_RGB32);
  }
  ASSERT_EQ(zwykle.size(), QSize(547, 435));
  ASSERT_EQ(pakiet.size(), zwykle.size());
  QRect grupa;
  for (const ParaOpcji& p : ParyOpcji)
    if (p.grupa == GrupaOpcji::Aktualizacja) grupa |= QRect(p.x, p.y, BokZnacznika, BokZnacznika);
  const QRect obszar = grupa.adjusted(-10, -55, 230, 10);
  int wewnatrz = 0, poza = 0;
  for (int y = 0; y < zwykle.height(); ++y)
    for (int x = 0; x < zwykle.width(); ++x)
      if (zwykle.pixel(x, y) != pakiet.pixel(x, y)) ++(obszar.contains(x, y) ? wewnatrz : poza);
  EXPECT_EQ(poza, 0);
  EXPECT_GT(wewnatrz, 500);
}

}  // namespace
}  // namespace tarsel::art
