/*
 * Builds the help window's pictures. Each one is sized from the help dialog's own rectangles
 * (title strip, close control, menu, frame edges), so it fills exactly the area the window gives
 * it. The menu places a cloth strip and a name at each topic's click area from `ObszarTematu`. The
 * frame edges are plain dark boards, each with its own texture offset.
 */
#include "pomoc.h"

#include <QPainter>

#include "dialogs/strony_pomocy.h"
#include "styl.h"

namespace tarsel::art {

namespace {

QImage Pasek() {
  // Dark wood with a 1 px raised edge, and the title at the left of a 25 px band.
  QImage o = Deska(PasekPomocy.size(), QPoint(0, 300), Ton::Ciemne, 1);
  QPainter p(&o);
  Napis(p, QRect(10, 0, 600, 25), QString::fromUtf8("Tarsel SUDOKU - Pomoc"), 13, Krem, Qt::AlignVCenter | Qt::AlignLeft);
  return o;
}

QImage Zamknij() {
  QImage o = Przycisk(ZamknieciePomocy.size(), QString(), 10, Stan::Zwykly);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Atrament, 2.2, Qt::SolidLine, Qt::RoundCap));
  // The cross is inset 5 px from the sides and 6.5 px from the top and bottom of the close button.
  const QRectF k = QRectF(o.rect()).adjusted(5, 6.5, -5, -6.5);
  p.drawLine(k.topLeft(), k.bottomRight());
  p.drawLine(k.topRight(), k.bottomLeft());
  return o;
}

// Medium wood, the title at the top, each topic a cloth strip under its
// click area with the name on it.
QImage Menu() {
  QImage o = Deska(MenuPomocy.size(), QPoint(200, 40), Ton::Srednie, 2);
  QPainter p(&o);
  Napis(p, QRect(0, 40, o.width(), 40), QString::fromUtf8("Pomoc"), 26, Tytul);
  Napis(p, QRect(0, 86, o.width(), 20), QString::fromUtf8("Tarsel SUDOKU"), 12, Krem);
  // The cloth is laid at the click area of each topic, so what the player sees matches what
  // responds to a click.
  for (const TematPomocy& t : TematyPomocy) {
    const QRect r = ObszarTematu(t);
    Sukno(p, r);
    Napis(p, r.adjusted(8, 0, 0, 0), QString::fromUtf8(t.tytul), 13, Krem, Qt::AlignVCenter | Qt::AlignLeft);
  }
  return o;
}

}  // namespace

std::vector<std::pair<QString, QImage>> OknoPomocy() {
  return {{"pomoc_pasek.png", Pasek()},
          {"pomoc_zamknij.png", Zamknij()},
          {"pomoc_menu.png", Menu()},
          {"pomoc_ramka_gora.png", Deska(RamkaGornaPomocy.size(), {100, 0}, Ton::Ciemne, 1)},
          {"pomoc_ramka_prawa.png", Deska(RamkaPrawaPomocy.size(), {300, 100}, Ton::Ciemne, 1)},
          {"pomoc_ramka_dol.png", Deska(RamkaDolnaPomocy.size(), {0, 500}, Ton::Ciemne, 1)}};
}

}  // namespace tarsel::art
