// The sheet as the templates' tables place it, for the tests: A4 with
// margins of 10 mm, the title band 11 mm high, then the board band whose
// cell grid starts 5 mm in; cell (a, b) counted from 1. Pages are painted
// into images at a resolution where a millimetre is a whole number of
// pixels.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <cmath>

#include "printing/raport.h"
#include "printing/rysuj_raport.h"

namespace tarsel::testy {

struct SiatkaArkusza {
  int pol;     // cells a side
  double bok;  // cell side, mm
};

// By layout family: the 9 x 9, DOUBLE's 15 x 15 and the 21 x 21 template.
inline SiatkaArkusza SiatkaUkladu(int uklad) {
  constexpr SiatkaArkusza siatki[] = {{9, 20}, {15, 12}, {21, 8.5}};
  return siatki[uklad];
}

inline constexpr QPointF PoczatekSiatki{10 + 5, 10 + 11 + 5};  // mm from the paper's corner
inline constexpr double GoraPaska = 10 + 11 + 192;              // the summary band
inline constexpr double DolPaska = GoraPaska + 14;

// Top-left corner of cell (a, b), mm.
inline QPointF RogPola(SiatkaArkusza s, int a, int b) {
  return PoczatekSiatki + QPointF(s.bok * (a - 1), s.bok * (b - 1));
}

// 254 dpi: ten pixels a millimetre.
inline constexpr int Dpi = 254;
inline int Piks(double mm) { return static_cast<int>(std::lround(mm * Dpi / 25.4)); }

// The page painted on white paper at Dpi.
inline QImage Obraz(const Raport& r) {
  QImage o(Piks(210), Piks(297), QImage::Format_RGB32);
  o.setDotsPerMeterX(static_cast<int>(std::lround(Dpi / 0.0254)));
  o.setDotsPerMeterY(static_cast<int>(std::lround(Dpi / 0.0254)));
  o.fill(Qt::white);
  QPainter p(&o);
  RysujStrone(r, p);
  return o;
}

}  // namespace tarsel::testy
