// Tests set a state up directly; the game's own layers change it only
// through its operations (Gra::stan() is const).
#pragma once

#include "game/gra.h"

namespace tarsel {

class DostepTestowy {
 public:
  static StanGry& Stan(Gra& gra) { return gra.stan_; }
  static const PlikPlansz& Plansze(const Gra& gra) { return gra.plikPlansz_; }
};

}  // namespace tarsel
