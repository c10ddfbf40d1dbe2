/*
 * Packs rectangles onto one sheet. UlozNaArkuszu orders the parts by height, then width, both
 * descending, and calls Uloz once per candidate width. Uloz places the parts on a skyline: a
 * left-to-right list of stretches, each with the height below which it is free. Uloz writes
 * positions into a vector shared across the tries, and the caller copies it only when that try's
 * sheet area beats the best so far.
 */
#include "ui/uklad_arkusza.h"

#include <algorithm>
#include <numeric>

namespace tarsel {

namespace {

// Wider sheets are not tried unless a single part is wider.
constexpr int NajwiekszaSzerokosc = 4096;

// A stretch of the skyline: from x, szerokosc wide, free from height y down.
struct Odcinek {
  int x, szerokosc, y;
};

// Packs the parts in the given order within the width; the sheet size.
QSize Uloz(const std::vector<QSize>& czesci, const std::vector<std::size_t>& kolejnosc, int szerokosc,
           std::vector<QPoint>& miejsca) {
  std::vector<Odcinek> linia{{0, szerokosc, 0}};
  QSize rozmiar(1, 1);
  for (std::size_t i : kolejnosc) {
    const QSize c = czesci[i];
    int najlepszyX = 0, najlepszyY = -1;
    // A stretch starts a candidate only if the part fits before the sheet's right edge. The part's
    // y is the highest stretch it covers, and the strict less keeps the leftmost place among equal
    // heights.
    for (std::size_t s = 0; s < linia.size() && linia[s].x + c.width() <= szerokosc; ++s) {
      int y = 0;
      for (std::size_t t = s; t < linia.size() && linia[t].x < linia[s].x + c.width(); ++t) y = std::max(y, linia[t].y);
      if (najlepszyY < 0 || y < najlepszyY) najlepszyX = linia[s].x, najlepszyY = y;
    }
    miejsca[i] = QPoint(najlepszyX, najlepszyY);
    const int prawy = najlepszyX + c.width(), dol = najlepszyY + c.height();
    std::vector<Odcinek> nowa;
    for (const Odcinek& o : linia) {
      // Rebuild the skyline: keep each stretch's part left of the new part, add the part's bottom
      // once, in the stretch where it starts, and keep whatever reaches past its right edge.
      if (o.x < najlepszyX) nowa.push_back({o.x, std::min(o.szerokosc, najlepszyX - o.x), o.y});
      if (o.x <= najlepszyX && najlepszyX < o.x + o.szerokosc) nowa.push_back({najlepszyX, c.width(), dol});
      if (o.x + o.szerokosc > prawy) {
        const int od = std::max(o.x, prawy);
        nowa.push_back({od, o.x + o.szerokosc - od, o.y});
      }
    }
    // Neighbours of one height become one stretch.
    linia.clear();
    for (const Odcinek& o : nowa)
      if (!linia.empty() && linia.back().y == o.y)
        linia.back().szerokosc += o.szerokosc;
      else
        linia.push_back(o);
    rozmiar = rozmiar.expandedTo(QSize(prawy, dol));
  }
  return rozmiar;
}

}  // namespace

UkladArkusza UlozNaArkuszu(const std::vector<QSize>& czesci) {
  UkladArkusza u{QSize(1, 1), std::vector<QPoint>(czesci.size())};
  if (czesci.empty()) return u;
  std::vector<std::size_t> kolejnosc(czesci.size());
  std::iota(kolejnosc.begin(), kolejnosc.end(), std::size_t{0});
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](std::size_t a, std::size_t b) {
    return czesci[a].height() != czesci[b].height() ? czesci[a].height() > czesci[b].height()
                                                    : czesci[a].width() > czesci[b].width();
  });
  int najwezsza = 0, suma = 0;
  for (const QSize& c : czesci) najwezsza = std::max(najwezsza, c.width()), suma += c.width();
  // najwezsza holds the largest part width. Widths 3, 5 and 2 give tries 5..10; a sum above 4096
  // caps the range there, unless one part is wider than that.
  const int najszersza = std::max(najwezsza, std::min(suma, NajwiekszaSzerokosc));
  long long najmniejsze = -1;
  std::vector<QPoint> miejsca(czesci.size());
  for (int szerokosc = najwezsza; szerokosc <= najszersza; ++szerokosc) {
    const QSize r = Uloz(czesci, kolejnosc, szerokosc, miejsca);
    const long long pole = static_cast<long long>(r.width()) * r.height();
    // The strict less keeps the narrower sheet when two areas are equal.
    if (najmniejsze < 0 || pole < najmniejsze) najmniejsze = pole, u.rozmiar = r, u.miejsca = miejsca;
  }
  return u;
}

}  // namespace tarsel
