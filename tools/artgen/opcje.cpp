#include "opcje.h"

#include <QPainter>
#include <QPainterPath>

#include "dialogs/pary_opcji.h"
#include "styl.h"

namespace tarsel::art {

namespace {

constexpr int Odstep = 32;  // from an image's left edge to its text

// Each group: its heading above the cloth that carries its pairs.
struct Grupa {
  GrupaOpcji grupa;
  int wysokoscNaglowka;
  int szerokosc;
};

constexpr Grupa Grupy[] = {
    {GrupaOpcji::Znaki, 24, 262},     {GrupaOpcji::Czas, 24, 262},         {GrupaOpcji::Lista, 24, 262},
    {GrupaOpcji::Pomijanie, 24, 222}, {GrupaOpcji::Aktualizacja, 46, 222},
};

// A packaged game takes its new versions from the system's packages: in
// place of the update choice, its background says so.
constexpr const char* NaglowekPakietu = "Nowe wersje gry:";
constexpr const char* OpisPakietu = "instaluje menedżer\npakietów systemu";

QImage TloOpcji(bool zPakietu) {
  QImage o = Deska(QSize(547, 435), QPoint(300, 160));
  QPainter p(&o);
  for (const Grupa& g : Grupy) {
    QRect pola;
    for (const ParaOpcji& para : ParyOpcji)
      if (para.grupa == g.grupa) pola |= QRect(para.x, para.y, BokZnacznika, BokZnacznika);
    const QRect sukno = pola.adjusted(-8, -5, 0, 5);
    const QRect tkanina(sukno.topLeft(), QSize(g.szerokosc, sukno.height()));
    Sukno(p, tkanina);
    const bool pakiet = zPakietu && g.grupa == GrupaOpcji::Aktualizacja;
    // The packaged heading is one line: it sits on the cloth as the others do.
    const int wysokosc = pakiet ? Grupy[0].wysokoscNaglowka : g.wysokoscNaglowka;
    Napis(p, QRect(sukno.left(), sukno.top() - wysokosc - 1, g.szerokosc + 10, wysokosc),
          Q(pakiet ? NaglowekPakietu : NaglowekGrupy(g.grupa)), 15, Tytul, Qt::AlignLeft | Qt::AlignVCenter);
    if (pakiet) Napis(p, tkanina.adjusted(12, 0, 0, 0), Q(OpisPakietu), 14, Krem, Qt::AlignLeft | Qt::AlignVCenter, false);
  }
  for (const ParaOpcji& para : ParyOpcji)
    if (para.napis != nullptr && !(zPakietu && para.grupa == GrupaOpcji::Aktualizacja))
      Napis(p, QRect(para.x + Odstep, para.y, 190, BokZnacznika), Q(para.napis), 14, Krem,
            Qt::AlignLeft | Qt::AlignVCenter, false);
  return o;
}

// A socket of light wood: round for one choice of several, square for an
// option on its own; the marked one holds a dot or a tick.
QImage Znacznik(bool okragly, bool zaznaczony) {
  QImage o = Przezroczysty(QSize(BokZnacznika, BokZnacznika));
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(2, 2, BokZnacznika - 4, BokZnacznika - 4);
  QPainterPath ksztalt;
  if (okragly)
    ksztalt.addEllipse(r);
  else
    ksztalt.addRoundedRect(r, 3, 3);
  p.setClipPath(ksztalt);
  Wypelnij(p, r.toRect(), Ton::Jasne, QPoint(okragly ? 40 : 90, 30));
  p.setClipping(false);
  p.setPen(QPen(Ramka, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(ksztalt);
  p.setPen(QPen(QColor(0, 0, 0, 70), 2));
  p.drawArc(r.adjusted(2, 2, -2, -2), 45 * 16, 180 * 16);
  if (zaznaczony) {
    if (okragly) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(25, 88, 17));
      p.drawEllipse(r.center(), 5.5, 5.5);
    } else {
      p.setPen(QPen(QColor(25, 88, 17), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF() << QPointF(6.5, 12.5) << QPointF(10.5, 17) << QPointF(18, 7));
    }
  }
  return o;
}

}  // namespace

std::vector<std::pair<QString, QImage>> OknoOpcji() {
  std::vector<std::pair<QString, QImage>> o;
  o.emplace_back("opcje.png", TloOpcji(false));
  o.emplace_back("opcje_pakiet.png", TloOpcji(true));
  for (const ParaOpcji& para : ParyOpcji) {
    const bool okragly = para.grupa != GrupaOpcji::Pomijanie && para.grupa != GrupaOpcji::PelnyEkran;
    o.emplace_back(Q(para.nazwa) + "_a.png", Znacznik(okragly, false));
    o.emplace_back(Q(para.nazwa) + "_b.png", Znacznik(okragly, true));
  }
  o.emplace_back("opcje_zapisz.png", PrzyciskDwaStany(QSize(201, 31), Q("Zapisz zmiany"), 15));
  o.emplace_back("opcje_zamknij.png", PrzyciskDwaStany(QSize(201, 31), Q("Zamknij"), 15));
  return o;
}

}  // namespace tarsel::art
