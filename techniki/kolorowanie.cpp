/*
 * Simple colouring. For each digit, every connected chain of strong links is split by
 * breadth-first search into two alternating colours, one of which is wholly true. If a colour
 * holds two cells that see each other, d leaves every cell of that colour. d also leaves the
 * uncoloured cells that see both colours. Each elimination goes to the listener, which can stop
 * the search.
 */
#include <array>
#include <vector>

#include "techniki/techniki.h"

namespace tarsel {

bool ProsteKolorowanie(const Uklad& u, Stan& s, Sluchacz* sl) {
  const Graf& g = u.g;
  bool zmiana = false;
  for (int d = 1; d <= 9; ++d) {
    const ZbiorPol miejsca = MiejscaCyfry(s, d);
    const std::vector<ZbiorPol> pary = SilneLinki(g, miejsca);
    ZbiorPol odwiedzone;
    for (int start = 0; start < g.Pola(); ++start) {
      // A cell with no strong link, or one already in an earlier chain, starts no chain.
      if (pary[start].none() || odwiedzone[start]) continue;
      std::array<ZbiorPol, 2> kolor;
      std::vector<std::pair<int, int>> kolejka = {{start, 0}};
      odwiedzone.set(start);
      bool sprzeczny = false;
      for (std::size_t i = 0; i < kolejka.size(); ++i) {
        const auto [c, k] = kolejka[i];
        kolor[k].set(c);
        Kazde(pary[c], [&](int n) {
          if (!odwiedzone[n]) {
            odwiedzone.set(n);
            kolejka.push_back({n, 1 - k});
          } else if (kolor[k][n]) {
            sprzeczny = true;  // only on a board without solution
          }
        });
      }
      if (sprzeczny) continue;
      // Odmiana 1: the colour `falszywy` sees itself; 0: cells see both colours.
      const auto zglos = [&](int odmiana, int falszywy) {
        return sl->Znaleziono(
            {Technika::Kolorowanie, odmiana, static_cast<Cyfry>(1u << d), PolaZbioru(kolor[falszywy]),
             PolaZbioru(kolor[1 - falszywy]), {}, {}});
      };
      // The cells seeing at least one cell of each colour.
      const std::array<ZbiorPol, 2> widziane = {Widziane(g, kolor[0]), Widziane(g, kolor[1])};
      for (int k = 0; k < 2; ++k)
        if ((widziane[k] & kolor[k]).any()) {
          const bool tu = UsunCyfre(s, kolor[k], d);
          zmiana |= tu;
          // A listener returning false stops everything; true is returned because candidates were
          // already removed.
          if (tu && sl && !zglos(1, k)) return true;
        }
      const bool tu = UsunCyfre(s, widziane[0] & widziane[1] & ~(kolor[0] | kolor[1]), d);
      zmiana |= tu;
      if (tu && sl && !zglos(0, 0)) return true;
    }
  }
  return zmiana;
}

}  // namespace tarsel
