/*
 * Reads the statistics file into the lazily filled board list and writes one entry back.
 * WybierzStatystyki sets the selection, whose indexes serve as list positions. WypelnijListePlansz
 * loads only the unloaded entries of one window from the selected boards, and ZapiszStatystyke
 * writes a player's counters at a position and saves. A selection must be made before filling or
 * writing, since both index it.
 */
#include "data/statystyki.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "data/liczby.h"
#include "data/rekord_statystyk.h"
#include "data/zapytania.h"

namespace tarsel {

namespace {

// 15 visible rows plus one.
constexpr int WierszeOkna = 16;

WpisListy CzytajWpis(pugi::xml_node sudoku, int gracz) {
  WpisListy wpis;
  // These are read at any depth below the SUDOKU, as the first element of that name.
  wpis.NR_PLANSZY = CzytajLiczbe(sudoku, "NR_PLANSZY", 0);
  wpis.TRUDNOSC = CzytajLiczbe(sudoku, "TRUDNOSC", 0);
  if (const pugi::xml_node rekord = RekordGracza(sudoku, gracz))
    for (const PoleRekordu& p : PolaRekordu) wpis.*p.pole = CzytajLiczbe(rekord, p.nazwa, 0);
  // This is set last, so a read that throws leaves the entry to be read again later.
  wpis.wczytany = 1;
  return wpis;
}

// The entry's counters into the player's record, whose NR_GRACZA is set.
void ZapiszRekordStatystyk(pugi::xml_node rekord, const WpisListy& wpis) {
  // subspan(1) skips NR_GRACZA, which ZapewnijRekordGracza has already written.
  for (const PoleRekordu& p : std::span(PolaRekordu).subspan(1)) ZapiszLiczbe(rekord, p.nazwa, wpis.*p.pole);
}

}  // namespace

void PlikStatystyk::WybierzStatystyki(bool latwy, bool sredni, bool trudny) {
  Wybierz(ZapytanieTrudnosci(latwy, sredni, trudny), PozycjiListy);
}

void PlikStatystyk::ZapiszStatystyke(int pozycja, int gracz, const WpisListy& wpis) {
  // RekordDoZapisu throws before any change, and the file is saved only after the counters are in.
  ZapiszRekordStatystyk(RekordDoZapisu(pozycja, gracz), wpis);
  Zapisz();
}

void WyczyscListePlansz(ListaPlansz& lista, int ostatnia) {
  // With ostatnia -1 nothing is cleared; with ostatnia 0 only entry 0 is cleared.
  if (ostatnia >= 0) std::fill_n(lista.begin(), std::min(ostatnia, PozycjiListy - 1) + 1, WpisListy{});
}

void WypelnijListePlansz(const PlikStatystyk& plik, ListaPlansz& lista, int gracz, int pierwsza,
                         int koniecListy) {
  // This is checked before anything is read; with no boards selected, even koniecListy 0 throws.
  if (koniecListy >= plik.LiczbaWybranych())
    throw BladDanych("Koniec listy " + TekstCalkowitej(koniecListy) + " poza wybranymi planszami (" +
                     TekstCalkowitej(plik.LiczbaWybranych()) + ").");
  if (koniecListy < 0) return;
  // For example, with koniecListy 20 and pierwsza 10, 10 > 5 so pierwsza becomes 5 and entries 5
  // to 20 are read. With koniecListy 7 and pierwsza 3, pierwsza becomes max(-8, 0) = 0 and
  // ostatnia becomes 7.
  if (pierwsza < 0)
    pierwsza = 0;
  else if (pierwsza > koniecListy - (WierszeOkna - 1))
    pierwsza = std::max(koniecListy - (WierszeOkna - 1), 0);
  const int ostatnia = std::min(pierwsza + WierszeOkna - 1, koniecListy);
  // p indexes both the list and the selection. A selection from WybierzStatystyki holds at most
  // PozycjiListy boards, which keeps p inside the list.
  for (int p = pierwsza; p <= ostatnia; ++p)
    if (lista[p].wczytany == 0) lista[p] = CzytajWpis(plik.Wybrane()[p], gracz);
}

}  // namespace tarsel
