// The structure layers (Kwadrat, Strefa, StrefaDod, StrefaKolor) of one board
// of each of the ten kinds.
#pragma once

#include "board/model.h"

namespace tarsel {

// Clears the four structure layers of m and fills them for kind 1..10:
//   1..6   one grid at x 0..8, y 0..8 (Kwadrat 1), regions numbered 1..9;
//          X and STAR add the diagonals (StrefaDod 1 and 2, centre 12),
//          ASTERISK nine cells (StrefaDod 1), HYPER four windows (1..4), DG
//          the position inside the box (1..9).
//   7..10  several grids; Kwadrat holds the numbers of the grids a cell lies
//          in (13 for grids 1 and 3), Strefa the box number within the
//          cell's first grid.
// Colour zones (StrefaKolor): boxes alternate between 1 and 2 like a
// chessboard; kinds 2, 3, 4 and 6 draw the cells of their extra regions in
// 3 or 4 (the box's zone + 2), STAR its middle row and column, which are no
// region, in 5 or 6 (+ 4); DG gives each of its nine extra regions its own
// zone, 1..9; kinds 7..10 use the chessboard of zones 1 and 2 alone.
// Throws std::out_of_range for any other kind.
void UstawKsztalt(Model& m, int rodzaj);

}  // namespace tarsel
