// What both screens read from the game for display.
#pragma once

#include <cstddef>

#include "data/gracz.h"
#include "game/gra.h"

namespace tarsel {

// The list entry at position nr: read from the statistics file when listed
// and not loaded yet; a position past the list's end shows whatever its
// entry holds. Throws std::out_of_range past the list's capacity.
inline const WpisListy& WpisNaPozycji(Gra& gra, int nr) {
  if (nr >= 0 && nr <= gra.stan().KoniecListy) return gra.Wpis(nr);
  return gra.lista().at(static_cast<std::size_t>(nr));
}

// The player's difficulty of the player's last kind; a stored value outside
// 0..2 is read as 0.
inline int TrudnoscGracza(const TGracz& g) {
  const int rodzaj = g.ost_rodz_sud >= 0 && g.ost_rodz_sud <= LiczbaRodzajow ? g.ost_rodz_sud : 0;
  const int d = g.sud_trudnosc[static_cast<std::size_t>(rodzaj)];
  return d >= 0 && d <= 2 ? d : 0;
}

}  // namespace tarsel
