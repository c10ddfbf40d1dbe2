/*
 * Draws a random board among the selected boards of a statistics file that a filter query also
 * returns. A single match is answered at once; with more, the current board is excluded by a
 * second query before los picks one. Results are positions in the selection.
 */
#include "data/losowanie.h"

#include <unordered_set>

#include "data/liczby.h"
#include "data/xml.h"

namespace tarsel {

namespace {

// The boards the query selects, kept only when they are selected in plik:
// a board past the end of the list is never drawn.
std::vector<pugi::xml_node> Kandydaci(const PlikStatystyk& plik, const std::string& zapytanie) {
  std::vector<pugi::xml_node> kandydaci;
  if (plik.Dokument().Pusty()) return kandydaci;
  std::unordered_set<const void*> wybrane;
  // Nodes are compared by their internal object, so a query node matches only the very element
  // held in the selection.
  for (const pugi::xml_node& s : plik.Wybrane()) wybrane.insert(s.internal_object());
  for (const pugi::xpath_node& w : WybierzWezly(plik.Dokument().Korzen(), zapytanie))
    if (wybrane.contains(w.node().internal_object())) kandydaci.push_back(w.node());
  return kandydaci;
}

}  // namespace

int PozycjaWyniku(const std::vector<pugi::xml_node>& wybrane, int nrPlanszy) {
  for (std::size_t p = 0; p < wybrane.size(); ++p)
    if (CzytajLiczbe(wybrane[p], "NR_PLANSZY", 0) == nrPlanszy) return static_cast<int>(p);
  return BrakPlanszy;
}

int LosujPlansze(const PlikStatystyk& plik, int gracz, const WarunkiLosowania& warunki, bool latwy,
                 bool sredni, bool trudny, int biezacyNrPlanszy, GeneratorLosowy& los) {
  const std::string zapytanie = ZapytanieLosowania(gracz, warunki, latwy, sredni, trudny);
  std::vector<pugi::xml_node> kandydaci = Kandydaci(plik, zapytanie);
  if (kandydaci.empty()) return BrakPlanszy;
  if (kandydaci.size() == 1) {
    const int nr = CzytajLiczbe(kandydaci[0], "NR_PLANSZY", 0);
    // Example: one candidate numbered 7 with biezacyNrPlanszy 7 gives JedynaBiezaca; with
    // biezacyNrPlanszy 3 it gives the position of board 7.
    return nr == biezacyNrPlanszy ? JedynaBiezaca : PozycjaWyniku(plik.Wybrane(), nr);
  }
  // The query is rebuilt without the current board, so the draw is among the others.
  kandydaci = Kandydaci(plik, ZapytanieLosowaniaBezPlanszy(zapytanie, biezacyNrPlanszy));
  if (kandydaci.empty()) return BrakPlanszy;
  const int n = static_cast<int>(kandydaci.size());
  const int r = los.Losuj(n);
  if (r < 0 || r >= n)
    throw BladDanych("Wylosowano " + TekstCalkowitej(r) + " spoza zakresu 0.." + TekstCalkowitej(n - 1) + ".");
  return PozycjaWyniku(plik.Wybrane(), CzytajLiczbe(kandydaci[static_cast<std::size_t>(r)], "NR_PLANSZY", 0));
}

}  // namespace tarsel
