// The active player's saved games over all kinds, enumerated from the
// statistics files (a save counter above 0) with a document of their own,
// so that enumerating never disturbs the statistics of the current kind.
//
// ListaZapisow holds PozycjiListyZapisow entries: saves past the last entry
// are not listed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/dokument.h"
#include "data/foldery.h"
#include "data/plik_rekordow.h"

namespace tarsel {

struct WpisZapisu {
  std::int32_t rodzaj = 0;  // 1..10
  std::int32_t nr_gracza = 0;
  std::int32_t nr_planszy = 0;  // the board's NR_PLANSZY
  std::int32_t trudnosc = 0;    // its TRUDNOSC, 0..2
  bool operator==(const WpisZapisu&) const = default;
};

inline constexpr int PozycjiListyZapisow = 10001;  // entries 0..10000

using ListaZapisow = std::array<WpisZapisu, PozycjiListyZapisow>;

class PlikListyZapisow : public PlikRekordow<DokumentListyZapisow> {
 public:
  PlikListyZapisow() : PlikRekordow(PlikGry::Statystyki) {}

  // Opens Gra/nazwa of the user data folder.
  StatusOtwarcia OtworzPlikListyZapisow(const Foldery& foldery, const std::string& nazwa) {
    return Otworz(foldery, nazwa);
  }

  // The repair of the statistics file gra<rodzaj>.xml, reopening it here.
  void NaprawPlikListyZapisow(const Foldery& foldery, int rodzaj, StatusOtwarcia status) {
    Napraw(foldery, rodzaj, status);
  }

  // Selects the boards on which the player has a save (ZapytanieZapisanychGier).
  void WybierzZapisaneGry(int gracz);

  // Whether the player has a saved game in any kind: kinds 1..10 are opened
  // (their numbers unchecked) and repaired in turn until one has a save. A
  // kind whose statistics file cannot be made (no board file) has none.
  bool CzySaZapisaneGry(const Foldery& foldery, int gracz);

  // Fills the list with the player's saved games, ordered by kind and within
  // a kind in board order, and returns their number (at most
  // PozycjiListyZapisow). Throws BladDanych as WypelnijListeZapisow.
  int ZbierzListeZapisow(const Foldery& foldery, int gracz, ListaZapisow& lista);

 private:
  void OtworzRodzaj(const Foldery& foldery, int rodzaj, int gracz, bool sprawdzLiczby);
};

// Entries 0..ostatnia set to zero; ostatnia is clamped to the list.
void WyczyscListeZapisow(ListaZapisow& lista, int ostatnia);

// Entries from lista[pierwsza] on := (rodzaj, gracz, NR_PLANSZY, TRUDNOSC)
// of the selected boards 0..ostatnia, in order; a board whose TRUDNOSC is
// not 0..2 is skipped, and entries past the end of the list are left out.
// Returns the number of entries written. BladDanych when c or pierwsza is
// outside the selection or the list, rodzaj is not 1..10, or a board's
// NR_PLANSZY or TRUDNOSC is not an integer.
int WypelnijListeZapisow(const PlikListyZapisow& plik, ListaZapisow& lista, int gracz, int rodzaj,
                         int pierwsza, int ostatnia);

}  // namespace tarsel
