#include <array>
#include <utility>
#include <vector>

#include "techniki/techniki.h"

namespace tarsel {

namespace {

std::vector<int> OtwarteOIlu(const Stan& s, int ile) {
  std::vector<int> pola;
  for (int c = 0; c < s.graf().Pola(); ++c)
    if (s.Wartosc(c) == 0 && Ile(s.Kandydaci(c)) == ile) pola.push_back(c);
  return pola;
}

// A pivot with two pincers it sees, {a,c} and {b,c}, a and b the pivot's
// other digits (the pivot holds c too for the XYZ-Wing): c leaves the cells
// that see both pincers and, for the XYZ-Wing, the pivot.
bool Skrzydlo(const Uklad& u, Stan& s, bool xyz, Sluchacz* sl) {
  const Graf& g = u.g;
  const std::vector<int> pary = OtwarteOIlu(s, 2);
  bool zmiana = false;
  for (int os : OtwarteOIlu(s, xyz ? 3 : 2)) {
    const Cyfry p = s.Kandydaci(os);
    for (int k1 : pary) {
      if (!g.Widzi(os, k1)) continue;
      const Cyfry a1 = s.Kandydaci(k1);
      // The first pincer shares one digit with the pivot (two for the XYZ-Wing).
      if (Ile(static_cast<Cyfry>(a1 & p)) != (xyz ? 2 : 1)) continue;
      for (int k2 : pary) {
        if (k2 <= k1 || !g.Widzi(os, k2)) continue;
        const Cyfry a2 = s.Kandydaci(k2);
        const Cyfry c = static_cast<Cyfry>(a1 & a2);
        if (Ile(c) != 1 || a1 == a2) continue;
        if (xyz ? (c & ~p) || (a1 | a2) != p : (c & p) || static_cast<Cyfry>((a1 | a2) & ~c) != p) continue;
        ZbiorPol cel = g.widzi[k1] & g.widzi[k2];
        if (xyz) cel &= g.widzi[os];
        const bool tu = UsunCyfre(s, cel, Najmniejsza(c));
        zmiana |= tu;
        if (tu && sl && !sl->Znaleziono({xyz ? Technika::XYZWing : Technika::XYWing, 0, c, {os, k1, k2}, {}, {}, {}}))
          return true;
      }
    }
  }
  return zmiana;
}

}  // namespace

bool XYWing(const Uklad& u, Stan& s, Sluchacz* sl) { return Skrzydlo(u, s, false, sl); }
bool XYZWing(const Uklad& u, Stan& s, Sluchacz* sl) { return Skrzydlo(u, s, true, sl); }

bool WWing(const Uklad& u, Stan& s, Sluchacz* sl) {
  const Graf& g = u.g;
  const std::vector<int> pary = OtwarteOIlu(s, 2);
  // Taken once: a cell that has lost x since only makes a link stronger.
  std::array<ZbiorPol, 10> miejsca;
  for (int d = 1; d <= 9; ++d) miejsca[d] = MiejscaCyfry(s, d);
  bool zmiana = false;
  for (std::size_t i = 0; i < pary.size(); ++i)
    for (std::size_t j = i + 1; j < pary.size(); ++j) {
      const int p1 = pary[i], p2 = pary[j];
      const Cyfry ab = s.Kandydaci(p1);
      // A cell may have lost a candidate to an earlier elimination.
      if (Ile(ab) != 2 || s.Kandydaci(p2) != ab || g.Widzi(p1, p2)) continue;
      for (int x : {Najmniejsza(ab), Najmniejsza(static_cast<Cyfry>(ab & (ab - 1)))}) {
        const int y = Najmniejsza(static_cast<Cyfry>(ab & ~(1u << x)));
        // A house where x lies only in a cell seeing p1 and a cell seeing p2:
        // p1 and p2 cannot both be x, so one of them is y.
        const ZbiorPol& mx = miejsca[x];
        bool most = false;
        std::size_t h = 0;
        int e1 = 0, e2 = 0;
        for (; h < g.domy.size(); ++h) {
          if (!Dwa(mx & g.polaDomu[h], e1, e2) || e1 == p1 || e1 == p2 || e2 == p1 || e2 == p2) continue;
          most = (g.Widzi(e1, p1) && g.Widzi(e2, p2)) || (g.Widzi(e1, p2) && g.Widzi(e2, p1));
          if (most) break;
        }
        if (!most) continue;
        const bool tu = UsunCyfre(s, g.widzi[p1] & g.widzi[p2], y);
        zmiana |= tu;
        if (!tu || !sl) continue;
        // The bridge's end seeing p1 first.
        if (!(g.Widzi(e1, p1) && g.Widzi(e2, p2))) std::swap(e1, e2);
        if (!sl->Znaleziono({Technika::WWing, 0, static_cast<Cyfry>(1u << x), {p1, p2}, {e1, e2}, {static_cast<int>(h)}, {}}))
          return true;
      }
    }
  return zmiana;
}

}  // namespace tarsel
