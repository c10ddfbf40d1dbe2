#include "dialogs/okienko_graczy.h"

#include "game/teksty.h"

namespace tarsel {

std::optional<WynikGraczy> OkienkoGraczy(Gra& gra, const DialogGraczy& dialog) {
  if (gra.IDGracza() > 0) gra.gracze().ZapiszGracza(gra.IDGracza());
  if (!gra.OpuscPlansze(teksty::GraczeBezZapisu)) return std::nullopt;
  gra.stan().EkranWyboru = 1;
  const WynikGraczy wynik = dialog();
  if (wynik != WynikGraczy::WyjdzZGry) gra.UruchomGre();
  return wynik;
}

}  // namespace tarsel
