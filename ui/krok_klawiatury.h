// The key requests a frame applies: one move per direction and one value
// on the board screen, the list moves on the selection screen.
#pragma once

#include "game/gra.h"
#include "ui/stan_okna.h"

namespace tarsel {

// Board screen (the caller checks that the game menu is closed and the
// cover open): the arrows in the order left, right, down, up, then the
// highest value request (a note when it came from a key pressed with
// Ctrl), unless the selected cell is a given. The arrow and value requests
// are taken (cleared) before they are applied.
void KrokKlawiaturyPlanszy(Gra& gra, StanOkna& okno);

// Selection screen: down, up, page down, page up, home, end; each list
// request is cleared when applied (down and up at the frame's end).
void KrokKlawiaturyWyboru(Gra& gra, StanOkna& okno);

// End of a completed frame: the arrow and value requests are dropped.
void KoniecKlatkiKlawiatury(StanOkna& okno);

}  // namespace tarsel
