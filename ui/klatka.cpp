#include "ui/klatka.h"

#include <exception>

#include "ui/ekran_planszy.h"
#include "ui/ekran_wyboru.h"
#include "ui/krok_klawiatury.h"

namespace tarsel {

void Klatka(Gra& gra, StanOkna& okno, Plotno& p, GodzinaDnia teraz) {
  gra.LiczCzas();
  okno.PowierzchniaGotowa = p.Gotowe();
  if (!okno.PowierzchniaGotowa) return;
  try {
    if (gra.stan().EkranWyboru == 1) RysujObrazyWyboru(gra, okno, p);
    if (gra.stan().EkranWyboru == 0) RysujEkranPlanszy(gra, okno, p, teraz);
    if (gra.stan().EkranWyboru == 1) RysujTekstyWyboru(gra, okno, p);
  } catch (const std::exception&) {
    return;
  }
  KoniecKlatkiKlawiatury(okno);
  gra.KlatkaNarysowana();
}

}  // namespace tarsel
