/*
 * Lays out a page's bands from a running y that starts at the top margin. Each title band is
 * placed in template order, and after it, depth first, the child bands naming it as their parent.
 * Page footers are then set against the bottom margin, independently of y.
 */
#include "printing/uklad_strony.h"

namespace tarsel {

namespace {

// A child's own children are placed before the parent's next child, so each subtree stays together
// and is read in template order.
void UlozDzieci(const Strona& s, const Pasmo& rodzic, double& y, std::vector<UlozonePasmo>& wynik) {
  for (const Pasmo& p : s.pasma) {
    if (p.rodzaj != RodzajPasma::Dziecko || p.rodzic != rodzic.nazwa) continue;
    wynik.push_back({&p, QRectF(s.lewy, y, s.szerokoscPasm, p.wysokosc)});
    y += p.wysokosc;
    UlozDzieci(s, p, y, wynik);
  }
}

}  // namespace

std::vector<UlozonePasmo> UlozStrone(const Strona& s) {
  std::vector<UlozonePasmo> wynik;
  double y = s.gorny;
  for (const Pasmo& p : s.pasma) {
    if (p.rodzaj != RodzajPasma::Tytul) continue;
    wynik.push_back({&p, QRectF(s.lewy, y, s.szerokoscPasm, p.wysokosc)});
    y += p.wysokosc;
    UlozDzieci(s, p, y, wynik);
  }
  for (const Pasmo& p : s.pasma)
    if (p.rodzaj == RodzajPasma::Stopka)
      wynik.push_back({&p, QRectF(s.lewy, s.wysokosc - s.dolny - p.wysokosc, s.szerokoscPasm, p.wysokosc)});
  // A child whose chain of parents does not reach a title band is never placed, so the two counts
  // differ.
  std::size_t dzieci = 0;
  for (const Pasmo& p : s.pasma) dzieci += p.rodzaj == RodzajPasma::Dziecko;
  std::size_t ulozone = 0;
  for (const UlozonePasmo& u : wynik) ulozone += u.pasmo->rodzaj == RodzajPasma::Dziecko;
  if (ulozone != dzieci) throw BladSzablonu("template: a child band follows no title band");
  return wynik;
}

}  // namespace tarsel
