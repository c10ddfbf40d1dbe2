#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "techniki/techniki.h"

namespace tarsel {

// Both chains are walked as sets: "start is not d" implies every cell of
// the set reached after each strong link, since every link of a walk
// implies the next whether or not a cell comes back. A cell seeing the start
// and a reached cell cannot be d.
//
// For a listener the sets of each link are kept, the ends are taken one at
// a time, nearest first, and a walk to the end is traced back through them.

namespace {

bool UsunZWidzacychKoniec(const Graf& g, Stan& s, int start, ZbiorPol konce, int d) {
  konce.reset(start);
  return UsunCyfre(s, Widziane(g, konce) & g.widzi[start], d);
}

int Pierwsze(const ZbiorPol& pola) { return static_cast<int>(pola._Find_first()); }

// f(k, end) for each end of the layers k < warstw (konce(k)), nearest first
// and the start left out, while f returns true; false when it stopped.
template <typename Konce, typename F>
bool PoKoncach(int start, std::size_t warstw, Konce&& konce, F&& f) {
  ZbiorPol zgloszone;
  zgloszone.set(start);
  for (std::size_t k = 0; k < warstw; ++k) {
    const ZbiorPol nowe = konce(k) & ~zgloszone;
    zgloszone |= nowe;
    for (std::size_t e = nowe._Find_first(); e < nowe.size(); e = nowe._Find_next(e))
      if (!f(k, static_cast<int>(e))) return false;
  }
  return true;
}

// The walk start = .. - .. = end of an X-chain reaching `koniec` after
// strong link k; kroki holds the cells before and after each strong link.
std::vector<int> SciezkaX(const Graf& g, const std::vector<ZbiorPol>& silne,
                          const std::vector<std::pair<ZbiorPol, ZbiorPol>>& kroki, std::size_t k, int koniec) {
  std::vector<int> w = {koniec};
  for (std::size_t j = k + 1; j-- > 0;) {
    const int c = Pierwsze(kroki[j].first & silne[w.back()]);
    w.push_back(c);
    if (j > 0) w.push_back(Pierwsze(kroki[j - 1].second & g.widzi[c]));
  }
  std::reverse(w.begin(), w.end());
  return w;
}

// The cells of an XY-chain from the start to `koniec`, which is a in layer
// k; warstwy[j][x] holds the cells that are x after j links.
std::vector<int> SciezkaXY(const Graf& g, const std::array<ZbiorPol, 10>& pary,
                           const std::vector<std::array<ZbiorPol, 10>>& warstwy, std::size_t k, int koniec, int a) {
  std::vector<int> w = {koniec};
  for (std::size_t j = k, y = static_cast<std::size_t>(a); j > 0; --j) {
    std::size_t x = 1;
    while (x == y || !pary[x][static_cast<std::size_t>(w.back())]) ++x;
    w.push_back(Pierwsze(warstwy[j - 1][x] & g.widzi[w.back()]));
    y = x;
  }
  std::reverse(w.begin(), w.end());
  return w;
}

}  // namespace

bool XLancuch(const Uklad& u, Stan& s, int silnych, Sluchacz* sl) {
  const Graf& g = u.g;
  bool zmiana = false;
  for (int d = 1; d <= 9; ++d) {
    const ZbiorPol miejsca = MiejscaCyfry(s, d);
    const std::vector<ZbiorPol> silne = SilneLinki(g, miejsca);
    for (int start = 0; start < g.Pola(); ++start) {
      if (silne[start].none()) continue;
      ZbiorPol teraz, osiagniete;
      teraz.set(start);
      std::vector<std::pair<ZbiorPol, ZbiorPol>> kroki;
      for (int krok = 0; krok < silnych && teraz.any(); ++krok) {
        ZbiorPol prawdziwe;  // true after the strong link
        Kazde(teraz, [&](int c) { prawdziwe |= silne[c]; });
        if (sl) kroki.push_back({teraz, prawdziwe});
        osiagniete |= prawdziwe;
        teraz = Widziane(g, prawdziwe) & miejsca;  // false after the weak link
      }
      if (!sl) {
        zmiana |= UsunZWidzacychKoniec(g, s, start, osiagniete, d);
        continue;
      }
      const bool dalej =
          PoKoncach(start, kroki.size(), [&](std::size_t k) -> const ZbiorPol& { return kroki[k].second; },
                    [&](std::size_t k, int e) {
                      if (!UsunCyfre(s, g.widzi[e] & g.widzi[start], d)) return true;
                      zmiana = true;
                      return sl->Znaleziono({Technika::XLancuch, 0, static_cast<Cyfry>(1u << d),
                                             SciezkaX(g, silne, kroki, k, e), {}, {}, {}});
                    });
      if (!dalej) return true;
    }
  }
  return zmiana;
}

bool XYLancuch(const Uklad& u, Stan& s, int pol, Sluchacz* sl) {
  const Graf& g = u.g;
  // Two-candidate cells holding each digit.
  std::array<ZbiorPol, 10> pary;
  for (int c = 0; c < g.Pola(); ++c)
    if (s.Wartosc(c) == 0 && Ile(s.Kandydaci(c)) == 2)
      for (int d = 1; d <= 9; ++d)
        if (s.Kandydaci(c) & (1u << d)) pary[d].set(c);
  bool zmiana = false;
  for (int start = 0; start < g.Pola(); ++start) {
    if (s.Wartosc(start) != 0 || Ile(s.Kandydaci(start)) != 2) continue;
    const Cyfry ab = s.Kandydaci(start);
    for (int a : {Najmniejsza(ab), Najmniejsza(static_cast<Cyfry>(ab & (ab - 1)))}) {
      // jest[x]: cells that are x when start is not a.
      std::array<ZbiorPol, 10> jest;
      jest[Najmniejsza(static_cast<Cyfry>(ab & ~(1u << a)))].set(start);
      ZbiorPol konce;
      std::vector<std::array<ZbiorPol, 10>> warstwy;
      if (sl) warstwy.push_back(jest);
      for (int krok = 1; krok < pol; ++krok) {
        std::array<ZbiorPol, 10> dalej;
        for (int x = 1; x <= 9; ++x) {
          if (jest[x].none()) continue;
          const ZbiorPol nieX = Widziane(g, jest[x]) & pary[x];
          for (int y = 1; y <= 9; ++y)
            if (y != x) dalej[y] |= nieX & pary[y];
        }
        jest = dalej;
        konce |= jest[a];
        if (sl) warstwy.push_back(jest);
      }
      if (!sl) {
        zmiana |= UsunZWidzacychKoniec(g, s, start, konce, a);
        continue;
      }
      const bool dalej = PoKoncach(
          start, warstwy.size() - 1, [&](std::size_t k) -> const ZbiorPol& { return warstwy[k + 1][a]; },
          [&](std::size_t k, int e) {
            if (!UsunCyfre(s, g.widzi[e] & g.widzi[start], a)) return true;
            zmiana = true;
            return sl->Znaleziono({Technika::XYLancuch, 0, static_cast<Cyfry>(1u << a),
                                   SciezkaXY(g, pary, warstwy, k + 1, e, a), {}, {}, {}});
          });
      if (!dalej) return true;
    }
  }
  return zmiana;
}

}  // namespace tarsel
