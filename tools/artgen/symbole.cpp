#include "symbole.h"

#include <array>
#include <cmath>

#include <QPainterPath>
#include <QPolygonF>

#include "styl.h"
#include "ui/miejsce_notatki.h"
#include "ui/ramka_zaznaczenia.h"

namespace tarsel::art {

namespace {

constexpr int Boki[3] = {61, 40, 31};

QImage Pole(int s) { return Przezroczysty(QSize(s, s)); }

const std::array<QColor, 9> Kolory = {{
    {222, 38, 38}, {245, 140, 20}, {246, 214, 30}, {46, 160, 60}, {30, 178, 196},
    {40, 84, 210}, {146, 60, 186}, {236, 110, 176}, {40, 40, 40},
}};

QPolygonF Wielokat(QPointF srodek, double r, int boki, double obrot, double wewnetrzny = 0) {
  QPolygonF w;
  const int n = wewnetrzny > 0 ? boki * 2 : boki;
  for (int i = 0; i < n; ++i) {
    const double k = obrot + i * 2 * M_PI / n;
    const double d = wewnetrzny > 0 && i % 2 ? wewnetrzny : r;
    w << srodek + QPointF(d * std::cos(k), d * std::sin(k));
  }
  return w;
}

// Each colour has a shape of its own: circle, triangle, star, square,
// diamond, hexagon, cross, pentagon, ring.
QPainterPath Ksztalt(int v, QRectF r) {
  const QPointF c = r.center();
  const double R = std::min(r.width(), r.height()) / 2;
  QPainterPath p;
  switch (v) {
    case 1: p.addEllipse(c, R * 0.9, R * 0.9); break;
    case 2: p.addPolygon(Wielokat(c + QPointF(0, R * 0.15), R, 3, -M_PI / 2)); break;
    case 3: p.addPolygon(Wielokat(c + QPointF(0, R * 0.05), R, 5, -M_PI / 2, R * 0.45)); break;
    case 4: p.addRect(QRectF(c - QPointF(R * 0.78, R * 0.78), QSizeF(R * 1.56, R * 1.56))); break;
    case 5: p.addPolygon(Wielokat(c, R, 4, -M_PI / 2)); break;
    case 6: p.addPolygon(Wielokat(c, R * 0.95, 6, 0)); break;
    case 7: {
      const double a = R * 0.34;
      p.addRect(QRectF(c.x() - a, c.y() - R * 0.95, 2 * a, 1.9 * R));
      p.addRect(QRectF(c.x() - R * 0.95, c.y() - a, 1.9 * R, 2 * a));
      p.setFillRule(Qt::WindingFill);
      p = p.simplified();
      break;
    }
    case 8: p.addPolygon(Wielokat(c, R * 0.95, 5, -M_PI / 2)); break;
    default:
      p.addEllipse(c, R * 0.9, R * 0.9);
      p.addEllipse(c, R * 0.45, R * 0.45);
      break;
  }
  p.closeSubpath();
  return p;
}

QString Tekst(int zestaw, int v) { return zestaw == 1 ? QString(QChar('A' + v - 1)) : QString::number(v); }

QRect MiejsceNotatki(int s, int v) {
  const MiejsceWPolu m = tarsel::MiejsceNotatki(s, v);
  return QRect(m.x, m.y, m.bok, m.bok);
}

// The pixels an image inks.
QRect Tusz(const QImage& o) {
  QRect r;
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x)
      if (qAlpha(o.pixel(x, y)) > 0) r |= QRect(x, y, 1, 1);
  return r;
}

// Text t in the font, cut to the pixels it inks.
QImage Glif(const QString& t, const QFont& f, QColor kolor) {
  const int bok = 2 * f.pixelSize() + 4;
  QImage o = Przezroczysty(QSize(bok, bok));
  {
    QPainter p(&o);
    p.setFont(f);
    p.setPen(kolor);
    p.drawText(o.rect(), Qt::AlignCenter, t);
  }
  return o.copy(Tusz(o));
}

// The largest font in which each of the set's nine glyphs fits a square of
// side n. Small ones are drawn whole pixels, fully hinted: their strokes
// stay solid rather than grey.
QFont CzcionkaNotatek(int zestaw, int n) {
  for (int piksele = 2 * n; piksele > 4; --piksele) {
    QFont f = Czcionka(piksele, true);
    if (n < 12) {
      f.setStyleStrategy(QFont::NoAntialias);
      f.setHintingPreference(QFont::PreferFullHinting);
    }
    bool miesci = true;
    for (int v = 1; v <= 9 && miesci; ++v) {
      const QSize z = Glif(Tekst(zestaw, v), f, Qt::black).size();
      miesci = z.width() <= n && z.height() <= n;
    }
    if (miesci) return f;
  }
  return Czcionka(4, true);
}

}  // namespace

QColor OdcienStrefy(int a) {
  static const std::array<QColor, 9> odcienie = {{
      {0, 0, 0, 0}, {110, 52, 8, 70}, {70, 170, 60, 70}, {40, 120, 30, 95}, {70, 120, 220, 70},
      {40, 80, 180, 95}, {220, 80, 120, 70}, {140, 90, 220, 75}, {170, 170, 30, 80},
  }};
  return odcienie[static_cast<std::size_t>((a - 1) % 9)];
}

QImage TloPola(int a, int s) {
  QImage o(s, s, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&o);
  Wypelnij(p, o.rect(), Ton::Jasne, QPoint(a * 97 + s * 5, a * 61));
  p.fillRect(o.rect(), OdcienStrefy(a));
  Faza(p, o.rect(), true, 1);
  return o;
}

QImage BrakKandydatow(int s) {
  QImage o = Pole(s);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(o.rect(), QColor(210, 20, 10, 70));
  p.setPen(QPen(QColor(200, 20, 10, 220), std::max(2, s / 20)));
  p.drawRect(QRectF(o.rect()).adjusted(1.5, 1.5, -1.5, -1.5));
  p.drawLine(QPointF(s * 0.3, s * 0.3), QPointF(s * 0.7, s * 0.7));
  p.drawLine(QPointF(s * 0.7, s * 0.3), QPointF(s * 0.3, s * 0.7));
  return o;
}

void RysujZnak(QPainter& p, int zestaw, int v, QRectF r, QColor kolorTekstu) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (zestaw == 2) {
    p.setPen(QPen(kolorTekstu, std::max(1.0, r.width() / 22)));
    p.setBrush(Kolory[v - 1]);
    p.drawPath(Ksztalt(v, r));
  } else {
    p.setFont(Czcionka(static_cast<int>(r.height()), true));
    p.setPen(kolorTekstu);
    p.drawText(r, Qt::AlignCenter, Tekst(zestaw, v));
  }
  p.restore();
}

QImage Symbol(int zestaw, Wariant w, int v, int s) {
  QImage o = Pole(s);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF cale(0, 0, s, s);
  if (w == Wariant::Notatka) {
    // Each value in its square, its ink as large as the square allows.
    const QRect r = MiejsceNotatki(s, v);
    if (zestaw == 2) {
      RysujZnak(p, 2, v, QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), KolorNotatki);  // the outline's half width
    } else {
      const QImage z = Glif(Tekst(zestaw, v), CzcionkaNotatek(zestaw, r.width()), KolorNotatki);
      p.drawImage(r.x() + (r.width() - z.width()) / 2, r.y() + (r.height() - z.height()) / 2, z);
    }
    return o;
  }
  const bool stala = w == Wariant::Stala || w == Wariant::StalaKonflikt;
  const bool konflikt = w == Wariant::GraczaKonflikt || w == Wariant::StalaKonflikt;
  if (konflikt) {
    const double pioro = std::max(2.0, s / 16.0);
    const double m = std::max(s * 0.08, GruboscRamki + pioro / 2);  // clear of the selection frame
    p.setPen(QPen(QColor(205, 20, 10), pioro));
    p.setBrush(QColor(240, 50, 30, 80));
    p.drawEllipse(cale.adjusted(m, m, -m, -m));
  }
  if (zestaw == 2) {
    // A given sits on a dark engraved plate; the player's shape stands alone.
    if (stala) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(50, 26, 10, konflikt ? 150 : 200));
      p.drawRoundedRect(cale.adjusted(s * 0.16, s * 0.16, -s * 0.16, -s * 0.16), s * 0.12, s * 0.12);
    }
    const double m = stala ? s * 0.24 : s * 0.2;
    RysujZnak(p, 2, v, cale.adjusted(m, m, -m, -m), stala ? QColor(250, 240, 220) : QColor(30, 20, 10));
    return o;
  }
  const QColor kolor = stala ? (konflikt ? QColor(130, 0, 0) : QColor(44, 24, 10))
                             : (konflikt ? QColor(215, 20, 10) : QColor(24, 66, 170));
  const double m = s * 0.17;
  if (stala) {
    // Givens engraved: a light edge under the glyph.
    RysujZnak(p, zestaw, v, cale.adjusted(m + 1, m + 1, -m + 1, -m + 1), QColor(255, 236, 200, 160));
  }
  RysujZnak(p, zestaw, v, cale.adjusted(m, m, -m, -m), kolor);
  return o;
}

void WstawSymbole(std::vector<QImage>& lista, int uklad, int zestaw) {
  const int s = Boki[uklad];
  std::array<std::array<QImage, 10>, LiczbaWariantow> blok;
  for (int w = 0; w < LiczbaWariantow; ++w)
    for (int v = 1; v <= 9; ++v) blok[w][v] = Symbol(zestaw, static_cast<Wariant>(w), v, s);
  const int bloki = uklad == 0 ? 9 : 2;
  for (int b = 1; b <= bloki; ++b) {
    for (int w = 0; w < LiczbaWariantow; ++w)
      for (int v = 1; v <= 9; ++v) lista.at(IndeksSymbolu(uklad, b, static_cast<Wariant>(w), v)) = blok[w][v];
    if (uklad != 0) lista.at(IndeksBrakuKandydatow(uklad, b)) = BrakKandydatow(s);
  }
}

}  // namespace tarsel::art
