// The menu bar of both screens, the board screen's game menu, and the
// display-mode sign beside them.
#pragma once

#include "game/stan_gry.h"
#include "ui/plotno.h"
#include "ui/stan_okna.h"

namespace tarsel {

// The highlighted entries and the news entry; on the board screen also the
// open game menu with its rows by their enable flags.
void RysujPasekMenu(const StanGry& s, const StanOkna& okno, Plotno& p);

// The full-screen or window sign at the top right.
void RysujZnakTrybuEkranu(const StanOkna& okno, Plotno& p);

}  // namespace tarsel
