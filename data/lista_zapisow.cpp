/*
 * Gathers a player's saved games across every sudoku kind from the statistics files. OtworzRodzaj
 * opens and repairs one kind's file, then selects that player's saved games. CzySaZapisaneGry
 * stops at the first kind that has any. ZbierzListeZapisow clears the list, then adds each kind's
 * entries after those already written, through WypelnijListeZapisow.
 */
#include "data/lista_zapisow.h"

#include <algorithm>

#include "board/rodzaje.h"
#include "data/liczby.h"
#include "data/zapytania.h"

namespace tarsel {

void PlikListyZapisow::WybierzZapisaneGry(int gracz) { Wybierz(ZapytanieZapisanychGier(gracz)); }

void PlikListyZapisow::OtworzRodzaj(const Foldery& foldery, int rodzaj, int gracz, bool sprawdzLiczby) {
  // The file is opened and repaired before the query runs, so the selection sees the repaired
  // tree.
  NaprawPlikListyZapisow(foldery, rodzaj, Otworz(foldery, NazwaPlikuGry(PlikGry::Statystyki, rodzaj), sprawdzLiczby));
  WybierzZapisaneGry(gracz);
}

bool PlikListyZapisow::CzySaZapisaneGry(const Foldery& foldery, int gracz) {
  for (int rodzaj = 1; rodzaj <= LiczbaRodzajow; ++rodzaj) {
    try {
      // Only a query: the numbers are checked when the kind is played.
      OtworzRodzaj(foldery, rodzaj, gracz, false);
    } catch (const BladDanych&) {
      continue;  // no record file can be made (its board file is missing): no saved game there
    }
    if (LiczbaWybranych() > 0) return true;
  }
  return false;
}

int PlikListyZapisow::ZbierzListeZapisow(const Foldery& foldery, int gracz, ListaZapisow& lista) {
  // Every position is cleared, not only the ones about to be filled, so no entry from an earlier
  // call is left behind.
  WyczyscListeZapisow(lista, PozycjiListyZapisow - 1);
  int razem = 0;
  for (int rodzaj = 1; rodzaj <= LiczbaRodzajow; ++rodzaj) {
    OtworzRodzaj(foldery, rodzaj, gracz, true);
    // razem is the first free position; when a kind has no saved games, the last index is -1 and
    // that kind adds nothing.
    razem += WypelnijListeZapisow(*this, lista, gracz, rodzaj, razem, LiczbaWybranych() - 1);
  }
  return razem;
}

void WyczyscListeZapisow(ListaZapisow& lista, int ostatnia) {
  // ostatnia is capped at the final position; with ostatnia = 5, positions 0..5 are reset, and a
  // negative value clears nothing.
  if (ostatnia >= 0) std::fill_n(lista.begin(), std::min(ostatnia, PozycjiListyZapisow - 1) + 1, WpisZapisu{});
}

int WypelnijListeZapisow(const PlikListyZapisow& plik, ListaZapisow& lista, int gracz, int rodzaj,
                         int pierwsza, int ostatnia) {
  if (rodzaj < 1 || rodzaj > LiczbaRodzajow)
    throw BladDanych("Rodzaj sudoku " + TekstCalkowitej(rodzaj) + " poza zakresem 1.." +
                     TekstCalkowitej(LiczbaRodzajow) + ".");
  if (pierwsza < 0 || pierwsza > PozycjiListyZapisow)
    throw BladDanych("Pozycja " + TekstCalkowitej(pierwsza) + " poza listą zapisanych gier.");
  const std::string plikGry = NazwaPlikuGry(PlikGry::Statystyki, rodzaj);
  int wpisane = 0;
  for (int c = 0; c <= ostatnia; ++c) {
    const pugi::xml_node sudoku = SudokuNaPozycji(plik.Wybrane(), c, plikGry);
    // Once the list is full, the remaining entries are dropped, and the returned count includes
    // only the entries actually written.
    if (pierwsza + wpisane >= PozycjiListyZapisow) break;
    const int nrPlanszy = CzytajLiczbe(sudoku, "NR_PLANSZY", 0);
    const int trudnosc = CzytajLiczbe(sudoku, "TRUDNOSC", 0);
    // A saved game whose difficulty is outside 0..2 is skipped without using up a position.
    if (trudnosc < 0 || trudnosc > 2) continue;  // no difficulty to open it at
    // With pierwsza = 3, the first entry kept goes to position 3 and the next one to position 4.
    lista[static_cast<std::size_t>(pierwsza + wpisane++)] = {rodzaj, gracz, nrPlanszy, trudnosc};
  }
  return wpisane;
}

}  // namespace tarsel
