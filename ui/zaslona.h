// The board cover that hides the board while the game is paused: its
// movement per frame and its images per kind.
#pragma once

#include "ui/plotno.h"

namespace tarsel {

// One frame's move of PozycjaZaslony: kinds 1..8 slide by 10 pixels towards
// closed (pauza) or open, kinds 9 and 10 jump.
void PrzesunZaslone(int rodzaj, bool pauza, int& pozycja);

// The cover at pozycja; nothing while it is fully open.
void RysujZaslone(Plotno& p, int rodzaj, int pozycja);

}  // namespace tarsel
