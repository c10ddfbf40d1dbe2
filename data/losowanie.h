// The random draw of a board among those of the current kind and difficulty
// that meet the player's filters.
#pragma once

#include <vector>

#include <pugixml.hpp>

#include "board/generator_losowy.h"
#include "data/statystyki.h"
#include "data/zapytania.h"

namespace tarsel {

inline constexpr int JedynaBiezaca = -1;  // the only eligible board is the current one
inline constexpr int BrakPlanszy = -2;    // no board is eligible

// The first position of wybrane whose NR_PLANSZY is nrPlanszy; BrakPlanszy
// when none is.
int PozycjaWyniku(const std::vector<pugi::xml_node>& wybrane, int nrPlanszy);

// Draws a board of the chosen difficulties on which the player's record has
// every filtered counter at 0, or which the player has no record for
// (ZapytanieLosowania), among the selected boards of plik. With one such
// board: JedynaBiezaca when it is the current one (numbered
// biezacyNrPlanszy), else its position. With more: the current one is left
// out and one of the others is drawn with los; its position. BrakPlanszy
// when none is eligible. BladDanych on a value that is not an integer or
// when los answers outside 0..n-1.
int LosujPlansze(const PlikStatystyk& plik, int gracz, const WarunkiLosowania& warunki, bool latwy,
                 bool sredni, bool trudny, int biezacyNrPlanszy, GeneratorLosowy& los);

}  // namespace tarsel
