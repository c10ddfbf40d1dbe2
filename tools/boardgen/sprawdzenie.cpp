#include "boardgen/sprawdzenie.h"

#include <algorithm>

namespace tarsel {

std::string SprawdzPlansze(Generator& g, const Model& m, int trudnosc) {
  const Model& k = g.Ksztalt();
  if (m.Kwadrat != k.Kwadrat || m.Strefa != k.Strefa || m.StrefaDod != k.StrefaDod || m.StrefaKolor != k.StrefaKolor)
    return "structure differs from the kind's";
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y)
      if (m.Plansza[x][y] != 0 && !m.Zywe(x, y))
        return "a given on the dead cell (" + std::to_string(x) + "," + std::to_string(y) + ")";
  const Cyfrowka dane = DaneZModelu(g.graf(), m);
  Cyfrowka rozwiazanie;
  const int rozwiazan = g.dokladny().Policz(dane, 2, &rozwiazanie);
  if (rozwiazan != 1) return std::to_string(rozwiazan) + " solutions";
  if (!g.GraRozwiazuje(dane, rozwiazanie)) return "the game's solver does not solve it";
  const Wynik ocena = g.ocena().Ocen(dane);
  if (!ocena.rozwiazana) return "needs trial";
  if (ocena.rozwiazanie != rozwiazanie) return "the rater's solution differs";
  if (ocena.Trudnosc() != trudnosc)
    return "rated " + std::to_string(ocena.Trudnosc()) + ", filed as " + std::to_string(trudnosc);
  if (trudnosc == 0) {
    const int danych = static_cast<int>(std::count_if(dane.begin(), dane.end(), [](auto d) { return d != 0; }));
    if (danych < NajmniejDanychLatwej(g.graf().Pola())) return std::to_string(danych) + " givens";
  }
  return {};
}

}  // namespace tarsel
