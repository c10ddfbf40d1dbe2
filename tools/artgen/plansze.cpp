/*
 * Paints the game screen backgrounds. `TloEkranuGry` draws the menu bar, the right-hand panel and
 * the clock. `TloPlanszy` draws a kind's board over it, using the shape model from `UstawKsztalt`
 * and the cell squares `KwadratUkladu` gives for the kind's layout. `Miniatura` and `Zaslona`
 * reuse the same shape for thumbnails and the pause cover. Boxes are 3 x 3 cells on a 7 x 7 grid
 * of boxes, and a box counts as live when any of its cells is live.
 */
#include "plansze.h"

#include <QPainter>

#include "board/model.h"
#include "board/rodzaje.h"
#include "board/uklad_ekranu.h"
#include "ksztalty/ksztalty.h"
#include "styl.h"
#include "symbole.h"

namespace tarsel::art {

namespace {

// The light wood of the cells, in one plain colour.
const QColor JasneDrewno(236, 200, 150);

Model Ksztalt(int rodzaj) {
  Model m;
  UstawKsztalt(m, rodzaj);
  return m;
}

// The screen square of a box (bx, by) of 3 x 3 cells.
QRect Skrzynka(int uklad, int bx, int by) {
  // The box spans from the square of its top-left cell to the far corner of its bottom-right cell.
  // For example, box (1, 0) covers columns 3..5 and rows 0..2.
  const KwadratPola a = KwadratUkladu(uklad, 3 * bx, 3 * by);
  const KwadratPola b = KwadratUkladu(uklad, 3 * bx + 2, 3 * by + 2);
  return QRect(QPoint(a.X, a.Y), QPoint(b.X + b.Rozmiar - 1, b.Y + b.Rozmiar - 1));
}

// True as soon as one of the box's nine cells is live.
bool ZywaSkrzynka(const Model& m, int bx, int by) {
  for (int c = 3 * bx; c < 3 * bx + 3; ++c)
    for (int r = 3 * by; r < 3 * by + 3; ++r)
      if (m.Zywe(c, r)) return true;
  return false;
}

// A light plate sunk into the wood, for a text centred at x with top y.
void Tabliczka(QPainter& p, int x, int y, int szerokosc, const QString& podpis) {
  // The plate is 24 px high and starts 4 px above y; its caption sits in a 14 px band 16 px above
  // the plate.
  const QRect r(x - szerokosc / 2, y - 4, szerokosc, 24);
  // The texture offset is taken from the position, so plates in different places show different
  // grain.
  Wypelnij(p, r, Ton::Jasne, QPoint(x * 3, y));
  p.fillRect(r, QColor(255, 245, 220, 60));
  Faza(p, r, false, 2);
  Napis(p, QRect(r.x(), r.y() - 16, r.width(), 14), podpis, 11, Krem, Qt::AlignCenter);
}

struct Teksty {
  int trudnosc, numer, y;
};
Teksty PolozenieTekstow(int rodzaj) {
  switch (rodzaj) {
    case 7: return {105, 201, 703};
    case 8: return {105, 202, 703};
    case 9: return {157, 655, 391};
    case 10: return {129, 677, 658};
    default: return {159, 646, 706};
  }
}

// Panel buttons are drawn disabled.
void PrzyciskPanelu(QPainter& p, QRect r, const QString& tekst) {
  RysujPrzycisk(p, r, tekst, 14, Stan::Wylaczony);
}

}  // namespace

QImage TloEkranuGry() {
  QImage o(1024, 768, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&o);
  Wypelnij(p, o.rect(), Ton::Srednie);
  // Menu bar.
  const QRect pasek(0, 0, 1024, 22);
  Wypelnij(p, pasek, Ton::Ciemne);
  Faza(p, pasek, true, 1);
  const struct {
    int x1, x2;
    const char* tekst;
  } menu[] = {{1, 108, "Pomoc"}, {111, 188, "Gra"}, {189, 288, "Gracze"}, {289, 430, "Ustawienia"}, {431, 630, "Inne gry"}};
  for (const auto& m : menu) {
    Napis(p, QRect(m.x1, 2, m.x2 - m.x1 + 1, 18), QString::fromUtf8(m.tekst), 13, Krem);
    p.setPen(QColor(20, 8, 0, 160));
    // A thin dark separator 1 px right of each menu item's end.
    p.drawLine(m.x2 + 1, 4, m.x2 + 1, 18);
  }
  // Right-hand panel.
  const QRect panel(798, 40, 226, 728);
  Wypelnij(p, panel, Ton::Ciemne, QPoint(300, 0));
  Faza(p, panel, true, 2);
  const struct {
    int y, h;
    const char* tekst;
  } przyciski[] = {{67, 62, "PODPOWIEDZI"},   {147, 62, "KONFLIKTY"},    {227, 62, "SPRAWDŹ"},
                   {307, 62, "LOSOWE POLE"},  {387, 62, "WSKAZANE POLE"}, {467, 62, "PODDAJ SIĘ"}};
  // The two option buttons are always there: off unless the game lights them.
  for (int b = 0; b < 2; ++b)
    RysujLampke(p, QRect(812, przyciski[b].y, 201, przyciski[b].h), QString::fromUtf8(przyciski[b].tekst), false,
                false);
  // The other four panel buttons are plain disabled buttons.
  for (int b = 2; b < 6; ++b)
    PrzyciskPanelu(p, QRect(812, przyciski[b].y, 201, przyciski[b].h), QString::fromUtf8(przyciski[b].tekst));
  PrzyciskPanelu(p, QRect(812, 547, 96, 39), "COFNIJ");
  PrzyciskPanelu(p, QRect(917, 547, 96, 39), QString::fromUtf8("POWTÓRZ"));
  PrzyciskPanelu(p, QRect(812, 604, 201, 38), "PAUZA");
  // Clock.
  const QColor przygaszony(150, 120, 80);
  Napis(p, QRect(830, 662, 77, 17), "GRA", 11, przygaszony);
  Napis(p, QRect(936, 662, 61, 17), QString::fromUtf8("ŁĄCZNIE"), 11, przygaszony);
  Napis(p, QRect(830, 736, 88, 17), "ZEGAR", 11, przygaszony);
  const QRect okienko(830, 682, 160, 40);
  // The dark clock window, sunk into the panel.
  p.fillRect(okienko, QColor(18, 10, 4));
  Faza(p, okienko, false, 2);
  return o;
}

// Each layer is laid over every live box before the next one starts: the 4 px shadow, the 2 px
// frame, the line colour, then the cells. Drawing one whole box at a time would let a neighbour's
// shadow cover a frame that was already drawn.
QImage TloPlanszy(int rodzaj) {
  QImage o = TloEkranuGry();
  QPainter p(&o);
  const int uklad = UkladRodzaju(rodzaj);
  const Model m = Ksztalt(rodzaj);
  for (int bx = 0; bx < 7; ++bx)
    for (int by = 0; by < 7; ++by)
      if (ZywaSkrzynka(m, bx, by)) p.fillRect(Skrzynka(uklad, bx, by).adjusted(-4, -4, 4, 4), QColor(60, 30, 10, 120));
  for (int bx = 0; bx < 7; ++bx)
    for (int by = 0; by < 7; ++by)
      if (ZywaSkrzynka(m, bx, by)) p.fillRect(Skrzynka(uklad, bx, by).adjusted(-2, -2, 2, 2), Ramka);
  for (int bx = 0; bx < 7; ++bx)
    for (int by = 0; by < 7; ++by)
      if (ZywaSkrzynka(m, bx, by)) p.fillRect(Skrzynka(uklad, bx, by), Linia);
  for (int c = 0; c < Bok; ++c)
    for (int r = 0; r < Bok; ++r)
      if (m.Zywe(c, r)) {
        const KwadratPola k = KwadratUkladu(uklad, c, r);
        // Layout 0 gives every cell background 1; the other layouts tint each cell by its zone.
        p.drawImage(k.X, k.Y, TloPola(uklad == 0 ? 1 : m.StrefaKolor[c][r], k.Rozmiar));
      }
  const Teksty t = PolozenieTekstow(rodzaj);
  Tabliczka(p, t.trudnosc, t.y, 100, "poziom");
  Tabliczka(p, t.numer, t.y, 70, "plansza");
  return o;
}

// Cells are 9, 15 or 21 a side by layout, with a whole-pixel cell size, and the grid is centred.
// For example, 100 x 80 with 9 cells gives bok = 8, a 72 px grid and a start at (14, 4).
QImage Miniatura(int rodzaj, QSize rozmiar) {
  QImage o = Przezroczysty(rozmiar);
  QPainter p(&o);
  const Model m = Ksztalt(rodzaj);
  const int boki = UkladRodzaju(rodzaj) == 0 ? 9 : UkladRodzaju(rodzaj) == 1 ? 15 : 21;
  const int bok = std::min(rozmiar.width(), rozmiar.height()) / boki;
  const QPoint start((rozmiar.width() - bok * boki) / 2, (rozmiar.height() - bok * boki) / 2);
  // Each cell in the plain colour of its zone, as the board tints it: the
  // boxes, the extra regions and DG's nine groups show alike.
  for (int c = 0; c < boki; ++c)
    for (int r = 0; r < boki; ++r)
      if (m.Zywe(c, r)) {
        const QRect k(start + QPoint(c * bok, r * bok), QSize(bok, bok));
        p.fillRect(k, Linia);
        // The light wood goes down first, then the zone tint over it.
        p.fillRect(k.adjusted(1, 1, -1, -1), JasneDrewno);
        p.fillRect(k.adjusted(1, 1, -1, -1), OdcienStrefy(m.StrefaKolor[c][r]));
      }
  return o;
}

// Box squares are in screen coordinates. Moving them by -r.topLeft() places them in the image, and
// cutting them to the image drops any part outside r.
QImage Zaslona(int rodzaj, QRect r) {
  QImage o = Przezroczysty(r.size());
  QPainter p(&o);
  const int uklad = UkladRodzaju(rodzaj);
  const Model m = Ksztalt(rodzaj);
  // Wood over every live box, so that the cover follows the shape.
  for (int bx = 0; bx < 7; ++bx)
    for (int by = 0; by < 7; ++by)
      if (ZywaSkrzynka(m, bx, by)) {
        const QRect s = Skrzynka(uklad, bx, by).adjusted(-3, -3, 3, 3).translated(-r.topLeft()).intersected(o.rect());
        // The texture offset depends on the kind, so different kinds show different grain.
        Wypelnij(p, s, Ton::Srednie, QPoint(rodzaj * 31, 0));
      }
  // The word is centred over the whole cover.
  Napis(p, o.rect(), "PAUZA", 40, Krem);
  return o;
}

}  // namespace tarsel::art
