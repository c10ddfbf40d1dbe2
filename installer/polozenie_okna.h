// Where the wizard's window goes on a screen and how large it is. It fits
// the screen's available area (without the desktop's panels), scaled down,
// never up, where the area is smaller than the window. Two screens side by
// side (wider than 1024 and less high than half the width) centre it on the
// left half when it fits there, another wide screen centres it, a small one
// puts it at the corner.
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <cmath>

namespace instalator {

struct UkladOkna {
  double skala = 1;
  QRect okno;
};

UkladOkna UlozOkno(const QRect& dostepny, QSize okno);

// The window's design coordinates at its scale.
class Skala {
 public:
  explicit Skala(double s = 1) : s_(s) {}
  double Wspolczynnik() const { return s_; }
  int operator()(int v) const { return static_cast<int>(std::lround(v * s_)); }
  QSize operator()(QSize r) const { return {(*this)(r.width()), (*this)(r.height())}; }
  // Its corners scaled, so that rectangles side by side stay so.
  QRect operator()(const QRect& r) const {
    return QRect(QPoint((*this)(r.left()), (*this)(r.top())),
                 QPoint((*this)(r.left() + r.width()) - 1, (*this)(r.top() + r.height()) - 1));
  }
  // A point of the window in design coordinates.
  QPoint Projekt(QPointF p) const { return (p / s_).toPoint(); }

 private:
  double s_;
};

}  // namespace instalator
