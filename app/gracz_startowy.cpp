/*
 * Readies the player file at start-up: repaired, loaded, and given a player and an active one.
 */
#include "gracz_startowy.h"

namespace tarsel {

void PrzygotujGracza(PlikGraczy& gracze, const std::string& nazwaNowego) {
  gracze.NaprawPlikGraczy(gracze.OtworzPlikGraczy());
  gracze.WczytajGraczy();
  if (gracze.IloscGraczy() == 0) {
    gracze.DodajGracza(nazwaNowego);
    gracze.ZapiszPlikGraczy();
    return;
  }
  const int aktywny = gracze.IDGracza();
  // Zero, or a number whose record carries another id, means no loaded player is active.
  if (aktywny == 0 || gracze.Gracz(aktywny).id_gracza != aktywny) {
    gracze.SortujListeGraczy(gracze.IloscGraczy() - 1);
    gracze.UstawIDGracza(gracze.ListaPomocnicza()[0].id_gracza);
  }
}

}  // namespace tarsel
