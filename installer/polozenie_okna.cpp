#include "polozenie_okna.h"

#include <algorithm>

namespace instalator {

UkladOkna UlozOkno(const QRect& dostepny, QSize okno) {
  const double skala = std::min({1.0, double(dostepny.width()) / okno.width(), double(dostepny.height()) / okno.height()});
  const QSize rozmiar = Skala(skala)(okno);
  const int w = dostepny.width(), h = dostepny.height();
  QPoint p(0, 0);
  if (w > 1024 && h < w / 2 && rozmiar.width() <= w / 2)
    p = QPoint((w / 2 - rozmiar.width()) / 2, (h - rozmiar.height()) / 2);
  else if (w > 1024)
    p = QPoint((w - rozmiar.width()) / 2, (h - rozmiar.height()) / 2);
  p = QPoint(std::clamp(p.x(), 0, std::max(w - rozmiar.width(), 0)), std::clamp(p.y(), 0, std::max(h - rozmiar.height(), 0)));
  return {skala, QRect(dostepny.topLeft() + p, rozmiar)};
}

}  // namespace instalator
