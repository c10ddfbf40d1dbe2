// Moving the selection between live cells, and the cell under a pixel.
#pragma once

#include "board/model.h"

namespace tarsel {

// Square of one cell on the drawing surface: top-left corner and side.
struct KwadratPola {
  int X = 0;
  int Y = 0;
  int Rozmiar = 0;
  bool operator==(const KwadratPola&) const = default;
};

using PolaEkranu = Warstwa<KwadratPola>;

// The first live cell in board order whose square holds the point, edges
// included; (-1, -1) when there is none.
Pole PoleWPunkcie(const Model& m, const PolaEkranu& pola, int px, int py);

// The next / previous live cell in reading order, wrapping around.
Pole NastepnePole(const Model& m, Pole p);
Pole PoprzedniePole(const Model& m, Pole p);
// The next / previous live cell in board order, wrapping around.
Pole NastepnePoleWKolumnie(const Model& m, Pole p);
Pole PoprzedniePoleWKolumnie(const Model& m, Pole p);

}  // namespace tarsel
