/*
 * Makes sample boards and draws them through any `Plotno`. `PrzykladowaPlansza` takes a seeded
 * random board, solves a copy of it, and from that copy fills some empty cells with right or
 * random values and notes. It then refreshes the candidates. `RysujPlansze` draws the kind's
 * background, then passes each cell to `RysujPole`.
 */
#include "podglad.h"

#include <random>

#include "board/rodzaje.h"
#include "board/solver.h"
#include "board/uklad_ekranu.h"
#include "ksztalty/wypelnienie.h"
#include "ui/indeksy.h"

namespace tarsel {

Model PrzykladowaPlansza(int rodzaj, unsigned ziarno) {
  std::mt19937 los(ziarno);
  Model m = LosowaPlansza(rodzaj, 0.6, los);
  Model pelna = m;
  KopiujDoRozwiazania(pelna);
  Solver(pelna).RozwiazZPlanszy();
  std::uniform_int_distribution<int> procent(0, 99), cyfra(1, 9);
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) {
      if (!m.Zywe(x, y) || m.Stale[x][y]) continue;
      const int r = procent(los);
      // One roll per empty non-given cell: 0..24 copies the solution (25%), 25..27 puts a random
      // digit that may conflict, 28..49 writes a two-digit note, and 50..99 leaves the cell empty.
      if (r < 25 && pelna.Rozwiazanie[x][y]) m.Plansza[x][y] = pelna.Rozwiazanie[x][y];
      else if (r < 28) m.Plansza[x][y] = cyfra(los);
      else if (r < 50) m.Notatki[x][y] = std::to_string(cyfra(los)) + std::to_string(cyfra(los));
    }
  Solver s(m);
  s.Rodzaj = rodzaj;
  s.OdswiezPodpowiedzi();
  return m;
}

void RysujPlansze(Plotno& p, const Model& m, int rodzaj, const OpcjeRysowania& o) {
  // Kinds 1..8 use background 0; kinds 9 and 10 use 1 and 2.
  p.Obraz(ObrazyPlanszy(rodzaj), rodzaj <= 8 ? 0 : rodzaj - 8, 0, 0);
  PolaEkranu pola{};
  WypelnijUklad(pola, UkladRodzaju(rodzaj));
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) RysujPole(p, m, rodzaj, pola, o, x, y);
}

}  // namespace tarsel
