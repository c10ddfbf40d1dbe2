// One frame of the main window, in two steps. The state step runs the clock
// and applies the key requests; what they start may open a box (the
// success message, a data error), so it runs while no canvas is held on the
// surface. The drawing step then composes the whole surface from the state
// and ends the frame; it never opens a window.
#pragma once

#include "game/gra.h"
#include "ui/godzina_dnia.h"
#include "ui/plotno.h"
#include "ui/stan_okna.h"

namespace tarsel {

// The clock step, then, when the surface can be drawn on, the key requests:
// each is taken before it is applied, so a frame run inside the event loop
// of a box they opened does not apply it again. A data error they raise is
// shown once. While the surface cannot be drawn on, okno.PowierzchniaGotowa
// is cleared and the requests wait. After a change of screen the
// highlights follow the pointer's last position. Returns whether the frame
// goes on to draw.
bool KrokKlatki(Gra& gra, StanOkna& okno, bool powierzchniaGotowa);

// The whole surface drawn from the state, then the end of the frame. An
// exception while drawing ends the frame there, unfinished: the frame's
// time is not taken.
void RysujKlatke(Gra& gra, StanOkna& okno, Plotno& p, GodzinaDnia teraz);

// Both steps onto a canvas the caller holds.
void Klatka(Gra& gra, StanOkna& okno, Plotno& p, GodzinaDnia teraz);

}  // namespace tarsel
