/*
 * Runs one frame in three stages: requests, drawing, then closing the frame. Each later stage runs
 * only when the earlier one succeeded.
 */
#include "ui/klatka.h"

#include <exception>

#include "game/raport_bledu.h"
#include "ui/ekran_planszy.h"
#include "ui/ekran_wyboru.h"
#include "ui/krok_klawiatury.h"
#include "ui/lista_wyboru.h"
#include "ui/odczyt_stanu.h"
#include "ui/wskaznik.h"

namespace tarsel {

bool KrokKlatki(Gra& gra, StanOkna& okno, bool powierzchniaGotowa) {
  // Game time is counted even while the surface is not ready.
  gra.LiczCzas();
  okno.PowierzchniaGotowa = powierzchniaGotowa;
  if (!powierzchniaGotowa) return false;
  // Request errors are reported to the game's outbox instead of ending the frame.
  RaportBledu(gra.skrzynka(), [&] {
    WidokNowejListy(gra, okno);
    if (gra.stan().EkranWyboru == 1)
      KrokKlawiaturyWyboru(gra, okno);
    else
      KrokPlanszy(gra, okno);
  });
  PodswietleniaPoZmianieEkranu(gra, okno);
  if (gra.stan().EkranWyboru == 0) UlozPlansze(gra, okno);
  WczytajPokazaneWpisy(gra, okno);
  return true;
}

// Selection texts go over its images. Any exception returns false, and `KoniecKlatki` is then
// skipped.
bool RysujKlatke(const Gra& gra, const StanOkna& okno, Plotno& p, GodzinaDnia teraz) {
  try {
    if (gra.stan().EkranWyboru == 1) RysujObrazyWyboru(gra, okno, p);
    if (gra.stan().EkranWyboru == 0) RysujEkranPlanszy(gra, okno, p, teraz);
    if (gra.stan().EkranWyboru == 1) RysujTekstyWyboru(gra, okno, p);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void KoniecKlatki(Gra& gra, StanOkna& okno) {
  KoniecKlatkiKlawiatury(okno);
  gra.KlatkaNarysowana();
}

void Klatka(Gra& gra, StanOkna& okno, Plotno& p, GodzinaDnia teraz) {
  if (KrokKlatki(gra, okno, p.Gotowe()) && RysujKlatke(gra, okno, p, teraz)) KoniecKlatki(gra, okno);
}

}  // namespace tarsel
