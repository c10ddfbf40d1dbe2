/*
 * Whole-board helpers on the Model: the text of a digit set, clearing the layers, and copying
 * between the player's board Plansza and the solver's grid Rozwiazanie.
 */
#include "board/model.h"

namespace tarsel {

std::string TekstZbioru(ZbiorCyfr zbior) {
  std::string t;
  for (int d = 1; d <= 9; ++d)
    if (zbior & Bit(d)) t.push_back(static_cast<char>('0' + d));
  return t;
}

void WyczyscPlansze(Model& m) {
  for (auto* w : {&m.Plansza, &m.Stale, &m.Rozwiazanie, &m.Kwadrat, &m.Strefa, &m.StrefaDod,
                  &m.StrefaKolor, &m.Konflikty})
    *w = {};
  m.Zajete = {};
  m.Kandydaci = {};
  for (auto& kolumna : m.Notatki)
    for (auto& t : kolumna) t.clear();
}

// Keeps in Rozwiazanie only the cells that Stale marks as givens.
void ZostawStale(Model& m) {
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y)
      if (m.Stale[x][y] == 0) m.Rozwiazanie[x][y] = 0;
}

void KopiujDoRozwiazania(Model& m) { m.Rozwiazanie = m.Plansza; }

void KopiujDoPlanszy(Model& m) { m.Plansza = m.Rozwiazanie; }

}  // namespace tarsel
