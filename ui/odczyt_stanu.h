// The list entry both screens show.
#pragma once

#include <cstddef>

#include "game/gra.h"

namespace tarsel {

// The list entry at position nr: read from the statistics file when listed
// and not loaded yet; a position past the list's end shows whatever its
// entry holds. Throws std::out_of_range past the list's capacity.
inline const WpisListy& WpisNaPozycji(Gra& gra, int nr) {
  if (gra.NaLiscie(nr)) return gra.Wpis(nr);
  return gra.lista().at(static_cast<std::size_t>(nr));
}

}  // namespace tarsel
