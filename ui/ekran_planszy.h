// The board screen: background, right-hand panel, cells, cover, digit
// panel, menu, clock, the selection frame and the board's labels.
#pragma once

#include "game/gra.h"
#include "ui/godzina_dnia.h"
#include "ui/plotno.h"
#include "ui/stan_okna.h"

namespace tarsel {

// Also sets the save and print flags of the game menu, applies the arrow
// and value requests and moves the cover one step.
void RysujEkranPlanszy(Gra& gra, StanOkna& okno, Plotno& p, GodzinaDnia teraz);

}  // namespace tarsel
