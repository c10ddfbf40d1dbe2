/*
 * Builds the peer graph of a shape. Live cells are numbered with x outer and y inner, and peers
 * are kept both as sorted lists and as bitsets. Houses are then gathered from the cells sharing a
 * kind, a line or box code, and a digit of a membership code. Only groups of exactly nine mutual
 * peers become houses, and duplicates are dropped.
 */
#include "techniki/graf.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

#include "board/kody.h"
#include "board/sasiedzi.h"

namespace tarsel {

Graf::Graf(const Model& m) {
  // -1 marks a dead cell, so numer can be checked before pola is indexed.
  for (auto& kolumna : numer) kolumna.fill(-1);
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y)
      if (m.Zywe(x, y)) {
        numer[x][y] = static_cast<int>(pola.size());
        pola.push_back({x, y});
      }
  const int n = Pola();
  sasiedzi.resize(n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (i != j && Sasiedzi(m, pola[i], pola[j])) sasiedzi[i].push_back(j);
  widzi.resize(n);
  for (int i = 0; i < n; ++i)
    for (int j : sasiedzi[i]) widzi[i].set(j);

  // Candidate groups: a column or a row within one grid, a region or an
  // extra region among cells of one grid code.
  std::map<std::tuple<int, int, int>, std::vector<int>> grupy;
  for (int i = 0; i < n; ++i) {
    const auto [x, y] = pola[i];
    const int kw = m.Kwadrat[x][y];
    for (int d = 0; d <= 9; ++d) {
      if (CyfryKodu(kw) & (1u << d)) {
        // Kind 0 groups by column x and kind 1 by row y, each with a grid digit d of the box code.
        // Kinds 2 and 3 group the cells of one box code kw by a digit of their region or
        // extra-region code.
        grupy[{0, x, d}].push_back(i);
        grupy[{1, y, d}].push_back(i);
      }
      if (CyfryKodu(m.Strefa[x][y]) & (1u << d)) grupy[{2, kw, d}].push_back(i);
      if (CyfryKodu(m.StrefaDod[x][y]) & (1u << d)) grupy[{3, kw, d}].push_back(i);
    }
  }
  domyPola.resize(n);
  for (const auto& [klucz, czlonkowie] : grupy) {
    // Groups of any other size are not houses.
    if (czlonkowie.size() != 9) continue;
    std::array<int, 9> dom{};
    std::copy(czlonkowie.begin(), czlonkowie.end(), dom.begin());
    for (int a : dom)
      for (int b : dom)
        if (a != b && !std::binary_search(sasiedzi[a].begin(), sasiedzi[a].end(), b))
          throw std::logic_error("a house whose cells are not all peers");
    // The same nine cells reached under another key become one house. Map order puts kind 0 first,
    // so the smallest kind is the one kept.
    if (std::find(domy.begin(), domy.end(), dom) != domy.end()) continue;
    ZbiorPol zbior;
    for (int a : dom) {
      domyPola[a].push_back(static_cast<int>(domy.size()));
      zbior.set(a);
    }
    domy.push_back(dom);
    rodzajDomu.push_back(static_cast<RodzajDomu>(std::get<0>(klucz)));
    // Lines keep the grid's digit d; boxes and extra regions get -1.
    siatkaDomu.push_back(std::get<0>(klucz) < 2 ? std::get<2>(klucz) : -1);
    polaDomu.push_back(zbior);
  }
}

}  // namespace tarsel
