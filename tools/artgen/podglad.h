// Sample boards drawn from the image lists, for review and benchmarks.
#pragma once

#include "board/model.h"
#include "ui/plotno.h"
#include "ui/rysuj_pole.h"

namespace tarsel {

// A board of the kind with givens, some of the player's values (a few in
// conflict), notes in some empty cells and the candidates worked out.
Model PrzykladowaPlansza(int rodzaj, unsigned ziarno);

// The board background of the kind at (0, 0) and every cell over it.
void RysujPlansze(Plotno& p, const Model& m, int rodzaj, const OpcjeRysowania& o);

}  // namespace tarsel
