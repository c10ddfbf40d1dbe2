// The statistics file of the current kind, Gra/gra<N>.xml: per board its
// DANE and one GRACZ record per player (NR_GRACZA, CZAS, CZAS_OST_ZAPIS,
// NAJLEPSZY_CZAS, IL_PODPOWIEDZI, IL_PROB, IL_SUKCESOW, IL_PODDAN,
// IL_ZAPISOW), and the board list read from it.
//
// The board list holds PozycjiListy entries: only the first PozycjiListy
// boards of a difficulty are selected, so a later board is neither listed,
// drawn nor addressable.
#pragma once

#include <string>

#include "data/dokument.h"
#include "data/foldery.h"
#include "data/lista_plansz.h"
#include "data/plik_rekordow.h"

namespace tarsel {

class PlikStatystyk : public PlikRekordow<DokumentStatystyk> {
 public:
  PlikStatystyk() : PlikRekordow(PlikGry::Statystyki) {}

  // Opens Gra/nazwa of the user data folder.
  StatusOtwarcia OtworzPlikStatystyk(const Foldery& foldery, const std::string& nazwa) {
    return Otworz(foldery, nazwa);
  }

  // Repairs and reopens gra<rodzaj>.xml (see NaprawPlikGry).
  void NaprawPlikStatystyk(const Foldery& foldery, int rodzaj, StatusOtwarcia status) {
    Napraw(foldery, rodzaj, status);
  }

  // Selects the boards of the chosen difficulties, at most PozycjiListy.
  void WybierzStatystyki(bool latwy, bool sredni, bool trudny);

  // Writes the entry's counters into the player's record of the board at
  // pozycja (appended when the player has none) and saves the file.
  // BladDanych when there is no such position, the record holds a selected
  // board (RekordGraczaDoZapisu) or the file cannot be saved.
  void ZapiszStatystyke(int pozycja, int gracz, const WpisListy& wpis);
};

// Entries 0..ostatnia of the list set to zero, not loaded; ostatnia is
// clamped to the list.
void WyczyscListePlansz(ListaPlansz& lista, int ostatnia);

// Reads the 16 entries of the list window that starts at pierwsza (the 15
// visible rows and one more), moved back so it ends at koniecListy when it
// would run past it, and never before 0. Only entries not yet loaded are
// read: NR_PLANSZY and TRUDNOSC of the board, then the player's record when
// there is one; a board without it keeps zeros. koniecListy must lie below
// the number of selected boards, else BladDanych; a value that is not an
// integer throws BladDanych and leaves that entry unloaded.
void WypelnijListePlansz(const PlikStatystyk& plik, ListaPlansz& lista, int gracz, int pierwsza,
                         int koniecListy);

}  // namespace tarsel
