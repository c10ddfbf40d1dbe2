// The board list's view on the selection screen: which fifteen positions
// its rows show and where the slider's knob stands. The game keeps the list
// and the selected board; moving through the list moves both, here.
//
// Lists shorter than 15 boards keep the first visible row at position 0.
// Each move reads the entries of the rows it shows (a data error throws
// BladDanych).
#pragma once

#include "game/gra.h"
#include "ui/stan_okna.h"

namespace tarsel {

// nr (kept within the list) selected; a position outside the rows shown
// comes to the top row.
void UstawNaPozycji(Gra& gra, StanOkna& okno, int nr);
// nr (kept within the list) selected, the rows scrolled as little as shows it.
void UstawNaPozycjiEx(Gra& gra, StanOkna& okno, int nr);
// One position down or up, the rows scrolled when it leaves them.
void ListaGierWDol(Gra& gra, StanOkna& okno);
void ListaGierWGore(Gra& gra, StanOkna& okno);
// The position at the knob's share of the list (the nearest, halves to
// even), scrolled as little as shows it.
void UstawGreWgSuwaka(Gra& gra, StanOkna& okno);
// A random board (Gra::Losuj); one drawn comes to the top row, or the rows
// end with the list.
void WylosujPlansze(Gra& gra, StanOkna& okno);
// When the game has built a list since the view was last placed (another
// kind, difficulty or player), the view is placed for its selected board as
// UstawNaPozycji places it; the selection stays the game's.
void WidokNowejListy(Gra& gra, StanOkna& okno);

}  // namespace tarsel
