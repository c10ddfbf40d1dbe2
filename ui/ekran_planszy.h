// The board screen: background, right-hand panel, cells, cover, menu,
// clock, the selection frame, the board's labels and, above them all, the
// digit panel.
#pragma once

#include "game/gra.h"
#include "ui/godzina_dnia.h"
#include "ui/plotno.h"
#include "ui/ramka_zaznaczenia.h"
#include "ui/rysuj_pole.h"
#include "ui/stan_okna.h"

namespace tarsel {

// The screen's state step: the save and print flags of the game menu, then,
// with the menu closed and the cover open, the arrow and value requests.
void KrokPlanszy(Gra& gra, StanOkna& okno);

// What the screen lays out every frame after the requests: the cover a step
// on, the digit panel beside its cell.
void UlozPlansze(const Gra& gra, StanOkna& okno);

// How the cells show: the player's options, and the explanation's
// candidates while one is shown.
OpcjeRysowania OpcjePol(const Gra& gra);

void RysujEkranPlanszy(const Gra& gra, const StanOkna& okno, Plotno& p, GodzinaDnia teraz);

}  // namespace tarsel
