// The start of the game after the main window exists: the players, the
// players dialog when needed, and the start of play.
#pragma once

#include "data/plik_graczy.h"
#include "data/rozmowa.h"
#include "dialogs/dialog_graczy.h"

namespace tarsel {

// Loads the player file (repaired when missing, damaged or unreadable; the
// player is told through rozmowa where a file was moved). With exactly one
// player nothing more happens (that player is made active when the file
// names no loaded player); otherwise the dialog runs. False when the player
// chose to leave the game.
bool PoczatkowaIloscGraczy(PlikGraczy& gracze, Rozmowa& rozmowa, DialogGraczy& dialog);

}  // namespace tarsel
