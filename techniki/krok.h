// The next logical step from a position, as a person would take it: the
// easiest one, found by the same techniques and in the same order as the
// rater uses them (naked single, hidden single, then locked candidates up to
// the XY-chain), with the pattern it rests on and its effect.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "techniki/ocena.h"
#include "techniki/wzor.h"

namespace tarsel {

struct KrokRozwiazania {
  Wzor wzor;
  int pole = -1;  // the cell a digit goes into; -1 when candidates go
  int cyfra = 0;  // that digit
  std::vector<std::pair<int, Cyfry>> usuniete;  // cells (ascending) and the candidates they lose

  bool Wstawia() const { return pole >= 0; }
  bool operator==(const KrokRozwiazania&) const = default;
};

// The easiest step; none when the position is finished, has an open cell
// without candidates, or needs more than the rater's techniques.
std::optional<KrokRozwiazania> NastepnyKrok(const Ocena& o, const Stan& s);

// The step's effect: the digit placed (and taken from its peers), or the
// candidates taken away.
void Zastosuj(Stan& s, const KrokRozwiazania& k);

}  // namespace tarsel
