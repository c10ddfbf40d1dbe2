/*
 * Loads the players and reports moved files first; a single player skips the dialog, and otherwise
 * the dialog is told whether the list is empty.
 */
#include "dialogs/poczatek_graczy.h"

namespace tarsel {

bool PoczatkowaIloscGraczy(PlikGraczy& gracze, Rozmowa& rozmowa, DialogGraczy& dialog) {
  gracze.OtworzIWczytajGraczy();
  PowiedzOOdlozonych(rozmowa, gracze.WezOdlozone());
  if (gracze.IloscGraczy() == 1) {
    const int jedyny = gracze.ListaPomocnicza()[0].id_gracza;
    if (gracze.IDGracza() != jedyny) gracze.UstawIDGracza(jedyny);
    return true;
  }
  return dialog.Pokaz(gracze.IloscGraczy() == 0) != WynikGraczy::WyjdzZGry;
}

}  // namespace tarsel
