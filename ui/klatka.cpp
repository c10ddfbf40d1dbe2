#include "ui/klatka.h"

#include <exception>

#include "game/raport_bledu.h"
#include "ui/ekran_planszy.h"
#include "ui/ekran_wyboru.h"
#include "ui/krok_klawiatury.h"
#include "ui/wskaznik.h"

namespace tarsel {

bool KrokKlatki(Gra& gra, StanOkna& okno, bool powierzchniaGotowa) {
  gra.LiczCzas();
  okno.PowierzchniaGotowa = powierzchniaGotowa;
  if (!powierzchniaGotowa) return false;
  RaportBledu(gra.rozmowa(), [&] {
    if (gra.stan().EkranWyboru == 1)
      KrokKlawiaturyWyboru(gra, okno);
    else
      KrokPlanszy(gra, okno);
  });
  PodswietleniaPoZmianieEkranu(gra, okno);
  return true;
}

void RysujKlatke(Gra& gra, StanOkna& okno, Plotno& p, GodzinaDnia teraz) {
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

void Klatka(Gra& gra, StanOkna& okno, Plotno& p, GodzinaDnia teraz) {
  if (KrokKlatki(gra, okno, p.Gotowe())) RysujKlatke(gra, okno, p, teraz);
}

}  // namespace tarsel
