// Closing the program: the question for unsaved moves, then the time and the
// player are saved.
#include "game/gra.h"
#include "game/teksty.h"

namespace tarsel {

bool Gra::ZamknijGre() {
  if (!OpuscPlansze(teksty::WyjscieBezZapisu)) return false;
  gracze_.ZapiszGracza(IDGracza());
  return true;
}

}  // namespace tarsel
