// The players dialog port: the start of the game and the players command
// show it through this, so that a test scripts its result. The program
// shows TfrmListaGraczy (OknoListyGraczy, dialogs/gracze.h).
#pragma once

#include "dialogs/lista_graczy.h"

namespace tarsel {

class DialogGraczy {
 public:
  virtual ~DialogGraczy() = default;
  // Shows the dialog and returns how it ended; brakGraczy: the player file
  // held no player, so the dialog opens on adding one.
  virtual WynikGraczy Pokaz(bool brakGraczy) = 0;
};

}  // namespace tarsel
