// The selection screen: kind, difficulty, the board list with its slider,
// the statistics of the selected board.
#pragma once

#include <cstdint>

#include "data/lista_plansz.h"
#include "game/gra.h"
#include "ui/plotno.h"
#include "ui/stan_okna.h"

namespace tarsel {

// What became of a listed board, as its row shows it: solved once, else
// given up once, else tried, else not tried yet.
enum class StanPlanszy : std::uint8_t { BezProby, Rozpoczeta, Poddana, Rozwiazana };
StanPlanszy StanWpisu(const WpisListy& w);

// The colour of a list row's number: lime once solved, red once given up,
// yellow once tried, grey-green before any attempt.
Kolor UstawKolorGry(const WpisListy& w);

// Every image of the screen.
void RysujObrazyWyboru(Gra& gra, const StanOkna& okno, Plotno& p);

// The menu bar, the 15 row numbers and the statistics panel.
void RysujTekstyWyboru(Gra& gra, const StanOkna& okno, Plotno& p);

}  // namespace tarsel
