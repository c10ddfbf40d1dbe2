#include "pomoc.h"

#include <QPainter>

#include "dialogs/strony_pomocy.h"
#include "styl.h"

namespace tarsel::art {

namespace {

const QColor Tytul(255, 226, 150);

QImage Pasek() {
  QImage o(PasekPomocy.size(), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&o);
  Wypelnij(p, o.rect(), Ton::Ciemne, QPoint(0, 300));
  Faza(p, o.rect(), true, 1);
  Napis(p, QRect(10, 0, 600, 25), QString::fromUtf8("Tarsel SUDOKU - Pomoc"), 13, Krem, Qt::AlignVCenter | Qt::AlignLeft);
  return o;
}

QImage Zamknij() {
  QImage o = Przycisk(ZamknieciePomocy.size(), QString(), 10, Stan::Zwykly);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Atrament, 2.2, Qt::SolidLine, Qt::RoundCap));
  const QRectF k = QRectF(o.rect()).adjusted(5, 6.5, -5, -6.5);
  p.drawLine(k.topLeft(), k.bottomRight());
  p.drawLine(k.topRight(), k.bottomLeft());
  return o;
}

// Medium wood, the title at the top, each topic a cloth strip under its
// click area with the name on it.
QImage Menu() {
  QImage o(MenuPomocy.size(), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&o);
  Wypelnij(p, o.rect(), Ton::Srednie, QPoint(200, 40));
  Faza(p, o.rect(), true, 2);
  Napis(p, QRect(0, 40, o.width(), 40), QString::fromUtf8("Pomoc"), 26, Tytul);
  Napis(p, QRect(0, 86, o.width(), 20), QString::fromUtf8("Tarsel SUDOKU"), 12, Krem);
  for (const TematPomocy& t : TematyPomocy) {
    const QRect r = ObszarTematu(t);
    Sukno(p, r);
    Napis(p, r.adjusted(8, 0, 0, 0), QString::fromUtf8(t.tytul), 13, Krem, Qt::AlignVCenter | Qt::AlignLeft);
  }
  return o;
}

QImage Krawedz(QSize rozmiar, QPoint przesuniecie) {
  QImage o(rozmiar, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&o);
  Wypelnij(p, o.rect(), Ton::Ciemne, przesuniecie);
  Faza(p, o.rect(), true, 1);
  return o;
}

}  // namespace

std::vector<std::pair<QString, QImage>> OknoPomocy() {
  return {{"pomoc_pasek.png", Pasek()},
          {"pomoc_zamknij.png", Zamknij()},
          {"pomoc_menu.png", Menu()},
          {"pomoc_ramka_gora.png", Krawedz(RamkaGornaPomocy.size(), {100, 0})},
          {"pomoc_ramka_prawa.png", Krawedz(RamkaPrawaPomocy.size(), {300, 100})},
          {"pomoc_ramka_dol.png", Krawedz(RamkaDolnaPomocy.size(), {0, 500})}};
}

}  // namespace tarsel::art
