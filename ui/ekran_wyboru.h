// The selection screen: kind, difficulty, the board list with its slider,
// the statistics of the selected board.
#pragma once

#include "data/lista_plansz.h"
#include "game/gra.h"
#include "ui/plotno.h"
#include "ui/stan_okna.h"

namespace tarsel {

// The colour of a list row's number: lime once solved, red once given up,
// yellow once tried, grey-green before any attempt.
Kolor UstawKolorGry(const WpisListy& w);

// Every image of the screen.
void RysujObrazyWyboru(const Gra& gra, const StanOkna& okno, Plotno& p);

// The menu bar, the 15 row numbers and the statistics panel.
void RysujTekstyWyboru(const Gra& gra, const StanOkna& okno, Plotno& p);

}  // namespace tarsel
