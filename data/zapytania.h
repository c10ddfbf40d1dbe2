// Texts of the XPath queries that select boards.
#pragma once

#include <string>

namespace tarsel {

// The SUDOKU elements whose DANE/TRUDNOSC is one of the chosen difficulties,
// e.g. "//SUDOKU[(DANE/TRUDNOSC=1)]" for medium only. The text is built as
// "//SUDOKU[" + "(DANE/TRUDNOSC=d)or" per chosen d, less the last two
// characters, + "]"; with nothing chosen that is no valid query.
std::string ZapytanieTrudnosci(bool latwy, bool sredni, bool trudny);

// The player's filters of the random draw: skip the boards on which the
// player's counter of the same name is not 0.
struct WarunkiLosowania {
  bool los_proby = false;     // IL_PROB
  bool los_sukcesy = false;   // IL_SUKCESOW
  bool los_poddania = false;  // IL_PODDAN
  bool los_zapisy = false;    // IL_ZAPISOW
};

// The boards a random draw may pick, on the statistics file: those of the
// chosen difficulties on which the player's record has every filtered
// counter at 0, and those the player has no record for. For medium, player 5
// and the filters los_proby and los_zapisy:
// //GRACZ[((../DANE/TRUDNOSC=1))and((NR_GRACZA=5)and(IL_PROB=0)and(IL_ZAPISOW=0))]/parent::SUDOKU | //SUDOKU[((DANE/TRUDNOSC=1))and(not(GRACZ)or not(GRACZ/NR_GRACZA=5))]
std::string ZapytanieLosowania(int gracz, const WarunkiLosowania& warunki, bool latwy, bool sredni,
                               bool trudny);

// ZapytanieLosowania without the board numbered nrPlanszy:
// "not(../DANE/NR_PLANSZY=n)and" goes directly after the leading "//GRACZ["
// and "not(DANE/NR_PLANSZY=n)and" directly after the first "//SUDOKU[".
std::string ZapytanieLosowaniaBezPlanszy(const std::string& zapytanie, int nrPlanszy);

// The boards of a statistics file on which the player has at least one
// save, of every difficulty:
// //GRACZ[(NR_GRACZA=5)and not(IL_ZAPISOW=0)]/parent::SUDOKU
std::string ZapytanieZapisanychGier(int gracz);

}  // namespace tarsel
