// The grey fills that show the extra regions of the 9 x 9 kinds on paper.
// In a table, character a of row b is the fill of the cell at column a,
// row b (both from 1): '.' white, 'S' silver, 'L' light, 'M' mid and 'D'
// dark grey.
#pragma once

#include <QColor>
#include <array>
#include <string_view>

namespace tarsel {

using TablicaCieni = std::array<std::string_view, 9>;

// The table of a kind's title ("SUDOKU X", ...), by exact comparison; none
// for any other title, "SUDOKU STANDARD" among them.
const TablicaCieni* Cieniowanie(std::string_view tytul);

// The grey of a table character; white for '.' and any other.
QColor KolorCienia(char znak);

}  // namespace tarsel
