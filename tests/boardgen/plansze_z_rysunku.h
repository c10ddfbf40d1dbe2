// Boards for the boardgen tests, drawn as ASCII pictures (see rysunek.h).
#pragma once

#include "board/model.h"
#include "boardgen/generator.h"
#include "boardgen/sprawdzenie.h"
#include "ksztalty/rysunek.h"

namespace tarsel {

inline Cyfrowka ZRysunku(const Generator& g, const char* rysunek) {
  Model m = g.Ksztalt();
  m.Plansza = Wczytaj(rysunek);
  return DaneZModelu(g.graf(), m);
}

}  // namespace tarsel
