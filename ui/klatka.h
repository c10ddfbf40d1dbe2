// One frame of the main window, in three steps. The state step runs the
// clock, applies the key requests and moves what animates (the cover, the
// digit panel's place, the list entries read in). The drawing step
// composes the whole surface from the state and changes nothing: it takes
// the state const. The end of the frame then drops the requests the frame
// has served and takes its time.
#pragma once

#include "game/gra.h"
#include "ui/godzina_dnia.h"
#include "ui/plotno.h"
#include "ui/stan_okna.h"

namespace tarsel {

// The clock step, then, when the surface can be drawn on, the key requests:
// each is taken before it is applied, so a frame never applies it twice. A
// data error they raise is shown once. While the surface cannot be
// drawn on, okno.PowierzchniaGotowa is cleared and the requests wait. After
// a change of screen the highlights follow the pointer's last position.
// Returns whether the frame goes on to draw.
bool KrokKlatki(Gra& gra, StanOkna& okno, bool powierzchniaGotowa);

// The whole surface drawn from the state. An exception while drawing ends
// the drawing there, unfinished, and false is returned.
bool RysujKlatke(const Gra& gra, const StanOkna& okno, Plotno& p, GodzinaDnia teraz);

// After a finished drawing: the arrow and value requests are dropped and the
// frame's time is taken.
void KoniecKlatki(Gra& gra, StanOkna& okno);

// The three steps onto a canvas the caller holds.
void Klatka(Gra& gra, StanOkna& okno, Plotno& p, GodzinaDnia teraz);

}  // namespace tarsel
