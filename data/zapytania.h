// Texts of the XPath queries that select boards.
#pragma once

#include <string>

namespace tarsel {

// The SUDOKU elements whose DANE/TRUDNOSC is one of the chosen difficulties,
// e.g. "//SUDOKU[(DANE/TRUDNOSC=1)]" for medium only. The text is built as
// "//SUDOKU[" + "(DANE/TRUDNOSC=d)or" per chosen d, less the last two
// characters, + "]"; with nothing chosen that is no valid query.
std::string ZapytanieTrudnosci(bool latwy, bool sredni, bool trudny);

}  // namespace tarsel
