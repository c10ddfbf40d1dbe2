#include "dialogs/okienko_graczy.h"

#include <memory>

#include "game/teksty.h"

namespace tarsel {

// The follow-up owns what it fills in: it may run after this has returned,
// when a delivery of the outbox was already under way (the dialog port is
// the program's, which outlives it).
std::optional<WynikGraczy> OkienkoGraczy(Gra& gra, DialogGraczy& dialog) {
  if (gra.IDGracza() > 0) gra.gracze().ZapiszGracza(gra.IDGracza());
  auto wynik = std::make_shared<std::optional<WynikGraczy>>();
  gra.OpuscPlansze(teksty::GraczeBezZapisu, [&gra, &dialog, wynik] {
    gra.PrzejdzDoWyboru();
    *wynik = dialog.Pokaz(false);
    if (**wynik != WynikGraczy::WyjdzZGry) gra.UruchomGre();
  });
  gra.Dorecz();
  return *wynik;
}

}  // namespace tarsel
