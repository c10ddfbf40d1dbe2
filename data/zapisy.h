// The saved-games file of the current kind, Gra/gra_tl<N>.xml: per board its
// DANE (NR_PLANSZY, TRUDNOSC) and one GRACZ per player with the saved
// position: PLANSZA (rows of the Plansza layer, givens included) and NOTATKI
// (rows of the notes, each note as typed).
#pragma once

#include <string>

#include "board/model.h"
#include "data/dokument.h"
#include "data/foldery.h"
#include "data/plik_rekordow.h"

namespace tarsel {

class PlikZapisow : public PlikRekordow<DokumentZapisow> {
 public:
  PlikZapisow() : PlikRekordow(PlikGry::Zapisy) {}

  // Opens Gra/nazwa of the user data folder.
  StatusOtwarcia OtworzPlikZapisow(const Foldery& foldery, const std::string& nazwa) {
    return Otworz(foldery, nazwa);
  }

  // Repairs and reopens gra_tl<rodzaj>.xml; the statistics file is not
  // touched (see NaprawPlikGry).
  void NaprawPlikZapisow(const Foldery& foldery, int rodzaj, StatusOtwarcia status) {
    Napraw(foldery, rodzaj, status);
  }

  // Selects the boards of the chosen difficulties, at most PozycjiListy.
  void WybierzZapisy(bool latwy, bool sredni, bool trudny);

  // Stores m's Plansza and Notatki as the player's saved position of the
  // board at pozycja and saves the file. The player's GRACZ, PLANSZA and
  // NOTATKI are created when missing. BladDanych when there is no such
  // position, the record holds a selected board (RekordGraczaDoZapisu) or
  // the file cannot be saved.
  void ZapiszPlansze(int pozycja, int gracz, const Model& m);

  // Loads the player's saved position of the board at pozycja: Plansza of
  // every cell that is not a given (Stale 0) and Notatki of every cell. The
  // board is loaded from the board file first, so givens keep its digit.
  // Without a saved position the cells and notes are loaded empty. Everything
  // is read and checked first: a token that is not an integer, a digit
  // outside 0..9 or a position not selected throws BladDanych and leaves m
  // as it was.
  void WczytajZapisanaPlansze(int pozycja, int gracz, Model& m) const;
};

}  // namespace tarsel
