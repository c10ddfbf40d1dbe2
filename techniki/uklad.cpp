/*
 * Builds the tables the techniques read, once per graph, together with small helpers over sets of
 * cells.
 */
#include "techniki/uklad.h"

#include <algorithm>

namespace tarsel {

Uklad::Uklad(const Graf& graf) : g(graf) {
  const int domow = static_cast<int>(g.domy.size());
  for (int a = 0; a < domow; ++a)
    for (int b = 0; b < domow; ++b) {
      // Both (a,b) and (b,a) are stored, so each house of a pair gets a turn as the confining one.
      // A pair sharing one cell or none can lock nothing.
      if (a == b || (g.polaDomu[a] & g.polaDomu[b]).count() < 2) continue;
      Przeciecie p;
      p.a = a;
      p.b = b;
      for (int c : g.domy[a]) (g.polaDomu[b][c] ? p.wspolne : p.tylkoA).push_back(c);
      for (int c : g.domy[b])
        if (!g.polaDomu[a][c]) p.tylkoB.push_back(c);
      przeciecia.push_back(std::move(p));
    }
  // Sized before the loop below indexes these lists by cell.
  for (int k = 0; k < 2; ++k) linieKomorki[k].resize(g.Pola());
  indeksLinii.assign(domow, -1);
  for (int h = 0; h < domow; ++h) {
    const int k = static_cast<int>(g.rodzajDomu[h]);
    // Only kinds 0 and 1 are lines; every other house keeps index -1.
    if (k > 1) continue;
    indeksLinii[h] = static_cast<int>(linie[k].size());
    linie[k].push_back(h);
    for (int c : g.domy[h]) linieKomorki[k][c].push_back(h);
  }
}

ZbiorPol MiejscaCyfry(const Stan& s, int d) {
  ZbiorPol z;
  const Cyfry b = static_cast<Cyfry>(1u << d);
  for (int c = 0; c < s.graf().Pola(); ++c)
    if (s.Wartosc(c) == 0 && (s.Kandydaci(c) & b)) z.set(c);
  return z;
}

ZbiorPol Widziane(const Graf& g, const ZbiorPol& pola) {
  ZbiorPol w;
  Kazde(pola, [&](int c) { w |= g.widzi[c]; });
  return w;
}

std::vector<ZbiorPol> SilneLinki(const Graf& g, const ZbiorPol& miejsca) {
  std::vector<ZbiorPol> silne(g.Pola());
  for (const ZbiorPol& dom : g.polaDomu) {
    int a = 0, b = 0;
    // Only a house with the digit in exactly two open cells gives a link. A pair of cells linked
    // in several houses just sets the same bits again.
    if (!Dwa(miejsca & dom, a, b)) continue;
    silne[a].set(b);
    silne[b].set(a);
  }
  return silne;
}

std::vector<int> PolaZbioru(const ZbiorPol& pola) {
  std::vector<int> l;
  Kazde(pola, [&](int c) { l.push_back(c); });
  return l;
}

bool UsunCyfre(Stan& s, const ZbiorPol& pola, int d) {
  bool zmiana = false;
  const Cyfry b = static_cast<Cyfry>(1u << d);
  Kazde(pola, [&](int c) {
    // Placed cells and cells without d are passed over, so the result says whether anything was
    // actually taken.
    if (s.Wartosc(c) == 0 && (s.Kandydaci(c) & b)) {
      s.Usun(c, b);
      zmiana = true;
    }
  });
  return zmiana;
}

}  // namespace tarsel
