#include "dialogs/okienko_graczy.h"

#include "game/teksty.h"

namespace tarsel {

std::optional<WynikGraczy> OkienkoGraczy(Gra& gra, const DialogGraczy& dialog) {
  StanGry& stan = gra.stan();
  if (gra.IDGracza() > 0) gra.gracze().ZapiszGracza(gra.IDGracza());
  const bool naPlanszy = stan.EkranWyboru == 0;
  if (naPlanszy && stan.MoznaCofnac && stan.WGrze() && !gra.Pytaj(teksty::GraczeBezZapisu)) return std::nullopt;
  if (naPlanszy) {
    stan.EkranWyboru = 1;
    gra.ZapiszCzas();
  }
  const WynikGraczy wynik = dialog();
  if (wynik != WynikGraczy::WyjdzZGry) gra.UruchomGre();
  return wynik;
}

}  // namespace tarsel
