/*
 * Paints the update dialog's background into one image of RozmiarAktualizacji and returns it with
 * the name "aktualizacja.png". A dark 46-pixel title strip carries the heading and a close mark
 * inside ZamkniecieAktualizacji. A cloth panel holds the game name and a download line, and a dark
 * strip frames the progress bar.
 */
#include "aktualizacja.h"

#include <QPainter>

#include "online/wyglad_aktualizacji.h"
#include "styl.h"

namespace tarsel::art {

namespace {

// Button face first, then an X whose strokes start 4.5 pixels in from each corner; save and
// restore keep the antialiasing and round-capped pen out of later drawing.
void ZnakZamkniecia(QPainter& p, QRect r) {
  RysujPrzycisk(p, r, QString(), 10, Stan::Zwykly);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Atrament, 2.0, Qt::SolidLine, Qt::RoundCap));
  const QRectF k = QRectF(r).adjusted(4.5, 4.5, -4.5, -4.5);
  p.drawLine(k.topLeft(), k.bottomRight());
  p.drawLine(k.topRight(), k.bottomLeft());
  p.restore();
}

}  // namespace

std::vector<std::pair<QString, QImage>> OknoAktualizacji() {
  QImage o = Deska(RozmiarAktualizacji, QPoint(260, 140));
  QPainter p(&o);
  const int w = RozmiarAktualizacji.width(), h = RozmiarAktualizacji.height();
  const QRect pasek(0, 0, w, 46);
  Wypelnij(p, pasek, Ton::Ciemne, QPoint(0, 420));
  Faza(p, pasek, true, 1);
  Napis(p, QRect(16, 0, 400, 46), QString::fromUtf8("Aktualizacja"), 20, Tytul, Qt::AlignVCenter | Qt::AlignLeft);
  ZnakZamkniecia(p, ZamkniecieAktualizacji);

  const QRect sukno(16, 56, w - 32, 84);
  Sukno(p, sukno);
  Napis(p, sukno.adjusted(0, 10, 0, -40), QString::fromUtf8("Tarsel SUDOKU"), 22, Tytul);
  Napis(p, sukno.adjusted(0, 46, 0, -8), QString::fromUtf8("Pobieranie nowej wersji gry"), 14, Krem);

  // Top 6 pixels above the bar, height h - top, so the strip ends exactly at the image's bottom
  // edge.
  const QRect dol(0, PasekPostepu.top() - 6, w, h - PasekPostepu.top() + 6);
  Wypelnij(p, dol, Ton::Ciemne, QPoint(300, 600));
  Faza(p, dol, false, 1);
  Faza(p, PasekPostepu.adjusted(-2, -2, 2, 2), false, 2);
  // The outer bevel goes last so it lies over the strips at the image edges.
  Faza(p, o.rect(), true, 2);
  return {{"aktualizacja.png", o}};
}

}  // namespace tarsel::art
