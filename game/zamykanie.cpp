// Closing the program: the question for unsaved moves, then the time and the
// player are saved.
#include <utility>

#include "game/gra.h"
#include "game/teksty.h"

namespace tarsel {

void Gra::ZamknijGre(std::function<void()> zamknij) {
  auto dalej = [this, zamknij = std::move(zamknij)] {
    zamknij();
    if (stan_.EkranWyboru == 0) ZapiszCzas();
    gracze_.ZapiszGracza(IDGracza());
  };
  if (NiezapisaneRuchy())
    skrzynka_.Zapytaj(std::string(teksty::WyjscieBezZapisu), std::move(dalej));
  else
    dalej();
}

}  // namespace tarsel
