// What the board shows while the next logical step is explained: the
// sentence, the cells to light up, the candidates the step strikes out and
// the candidates of the open cells as the explanation sees them. Cells are
// given as on the field (x, y).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/model.h"

namespace tarsel {

struct Wyjasnienie {
  std::string tytul;  // the technique's name, or what is wrong
  std::string tekst;  // the rest of the sentence
  std::vector<Pole> bledne;               // entries that differ from the solution
  std::vector<std::vector<Pole>> domy;    // the cells of each house of the pattern
  std::vector<Pole> wzor;                 // the pattern's cells
  std::vector<Pole> zmieniane;            // the cells the step changes
  std::vector<std::pair<Pole, ZbiorCyfr>> skreslone;  // candidates it takes away
  Pole wstawiane{-1, -1};                 // the cell a digit goes into
  int cyfra = 0;
  bool zKandydatami = false;              // the open cells show `kandydaci`
  Warstwa<ZbiorCyfr> kandydaci{};
  Warstwa<int> plansza{};                 // the board it was made for

  bool operator==(const Wyjasnienie&) const = default;
};

}  // namespace tarsel
