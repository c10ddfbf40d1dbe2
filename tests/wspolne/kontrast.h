// Contrast of colours as text guidelines measure it: relative luminance of
// sRGB colours and the ratio (L1 + 0.05) / (L2 + 0.05), lighter over darker.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include <QColor>
#include <QImage>
#include <QRect>

namespace tarsel::testy {

inline double Luminancja(QColor c) {
  const auto liniowo = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * liniowo(c.red()) + 0.7152 * liniowo(c.green()) + 0.0722 * liniowo(c.blue());
}

inline double Kontrast(double l1, double l2) { return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05); }

// The luminance that a share `czesc` (0..1) of the pixels of r lies at or
// below: 0.5 the median, 0.05 the darkest grain.
inline double LuminancjaKwantyl(const QImage& obraz, QRect r, double czesc) {
  std::vector<double> l;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) l.push_back(Luminancja(obraz.pixelColor(x, y)));
  if (l.empty()) return 0;
  const auto n = static_cast<std::size_t>(czesc * static_cast<double>(l.size() - 1));
  std::nth_element(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(n), l.end());
  return l[n];
}

}  // namespace tarsel::testy
