// Where a note (a small candidate) lies in a cell: the picture of a note is
// drawn there, and the explanation strikes a candidate out there.
#pragma once

#include <algorithm>

#include "ui/ramka_zaznaczenia.h"

namespace tarsel {

struct MiejsceWPolu {
  int x = 0, y = 0, bok = 0;  // from the cell's top-left corner
};

// The square of note v (1..9) in a cell of side s: the part the selection
// frame leaves free in three rows of three, apart by a pixel or, in larger
// cells, by a fifteenth of that part.
constexpr MiejsceWPolu MiejsceNotatki(int s, int v) {
  const int wnetrze = s - 2 * GruboscRamki;
  const int odstep = std::max(1, wnetrze / 15);
  const int n = (wnetrze - 2 * odstep) / 3;
  const int zapas = (wnetrze - 3 * n - 2 * odstep) / 2;
  return {GruboscRamki + zapas + (v - 1) % 3 * (n + odstep), GruboscRamki + zapas + (v - 1) / 3 * (n + odstep), n};
}

}  // namespace tarsel
