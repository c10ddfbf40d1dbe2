// One frame of the main window: the clock step, then the whole surface
// drawn from the state, then the end of the frame.
#pragma once

#include "game/gra.h"
#include "ui/godzina_dnia.h"
#include "ui/plotno.h"
#include "ui/stan_okna.h"

namespace tarsel {

// While the surface cannot be drawn on, only the clock step runs and
// okno.PowierzchniaGotowa is cleared; the key requests wait for a frame that
// draws. An exception while drawing ends the frame there, unfinished: the
// requests stay and the frame's time is not taken.
void Klatka(Gra& gra, StanOkna& okno, Plotno& p, GodzinaDnia teraz);

}  // namespace tarsel
