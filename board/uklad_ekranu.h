// Where the cells of each layout family lie on the 1024 x 768 surface.
#pragma once

#include "board/nawigacja.h"

namespace tarsel {

// Cells of family uklad (0, 1, 2) that have a square: 9 x 9 for family 0,
// the two overlapping 9 x 9 grids of family 1, all 21 x 21 for family 2.
bool WObszarzeUkladu(int uklad, int c, int r);

// The square of column c, row r in family uklad: a lattice of pitch P with
// two more pixels after every third column and row, side P - 1.
KwadratPola KwadratUkladu(int uklad, int c, int r);

// Writes the squares of family uklad's area into pola, nothing else; any
// other uklad leaves pola unchanged.
void WypelnijUklad(PolaEkranu& pola, int uklad);

}  // namespace tarsel
