// What the techniques read besides the candidates: the peer graph, the pairs
// of houses that intersect, the lines of each direction, and small helpers
// over sets of cells.
#pragma once

#include <array>
#include <vector>

#include "techniki/stan.h"

namespace tarsel {

// Calls f(c) for every cell in the set, ascending.
template <typename F>
void Kazde(const ZbiorPol& pola, F&& f) {
  for (std::size_t c = pola._Find_first(); c < pola.size(); c = pola._Find_next(c)) f(static_cast<int>(c));
}

struct Uklad {
  explicit Uklad(const Graf& g);

  // Two houses a and b sharing two cells or more: the shared cells, the
  // cells of the first only and of the second only.
  struct Przeciecie {
    int a = 0, b = 0;
    std::vector<int> wspolne, tylkoA, tylkoB;
  };

  const Graf& g;
  std::vector<Przeciecie> przeciecia;                       // ordered pairs
  std::array<std::vector<int>, 2> linie;                    // columns, rows: house numbers
  std::array<std::vector<std::vector<int>>, 2> linieKomorki;  // the lines of each cell, per direction
  std::vector<int> indeksLinii;  // of each house: its place in linie, -1 for a box or region
};

// Open cells that still have d as a candidate.
ZbiorPol MiejscaCyfry(const Stan& s, int d);

// Takes d from every open cell of `pola`; true when one had it.
bool UsunCyfre(Stan& s, const ZbiorPol& pola, int d);

// The cells of a set, ascending.
std::vector<int> PolaZbioru(const ZbiorPol& pola);

// Every cell that sees a cell of the set.
ZbiorPol Widziane(const Graf& g, const ZbiorPol& pola);

// The strong links of a digit open in `miejsca`: for each cell, the cells
// it shares a house with where the digit has only these two cells.
std::vector<ZbiorPol> SilneLinki(const Graf& g, const ZbiorPol& miejsca);

// Cells in the set, counted up to `najwiecej` + 1 (cheaper than count()
// without a popcount instruction).
inline int IleDo(const ZbiorPol& pola, int najwiecej) {
  int n = 0;
  for (std::size_t c = pola._Find_first(); c < pola.size() && n <= najwiecej; c = pola._Find_next(c)) ++n;
  return n;
}

// The two cells of a set of exactly two.
inline bool Dwa(const ZbiorPol& pola, int& a, int& b) {
  const std::size_t x = pola._Find_first();
  if (x >= pola.size()) return false;
  const std::size_t y = pola._Find_next(x);
  if (y >= pola.size() || pola._Find_next(y) < pola.size()) return false;
  a = static_cast<int>(x);
  b = static_cast<int>(y);
  return true;
}


}  // namespace tarsel
