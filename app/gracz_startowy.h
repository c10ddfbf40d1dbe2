// Until the players dialog exists: the player the game starts with.
#pragma once

#include <string>

#include "data/plik_graczy.h"

namespace tarsel {

// Loads the player file (repaired when missing or damaged). With no player a
// player named nazwaNowego is added and saved; when the active number is no
// loaded player, the first of the sorted list becomes active.
void PrzygotujGracza(PlikGraczy& gracze, const std::string& nazwaNowego);

}  // namespace tarsel
