// Closing the program: the question for unsaved moves, then the time and the
// player are saved.
#include "game/gra.h"
#include "game/teksty.h"

namespace tarsel {

bool Gra::ZamknijGre() {
  const bool naPlanszy = stan_.EkranWyboru == 0;
  if (stan_.MoznaCofnac && naPlanszy && stan_.WGrze()) {
    if (!Pytaj(teksty::WyjscieBezZapisu)) return false;
    ZapiszCzas();
    gracze_.ZapiszGracza(IDGracza());
    return true;
  }
  gracze_.ZapiszGracza(IDGracza());
  if (naPlanszy) ZapiszCzas();
  return true;
}

}  // namespace tarsel
