// What a screen reader says of a board cell: where it lies and what it
// shows, as the screen shows it.
#pragma once

#include <string>
#include <vector>

#include "board/model.h"
#include "ui/rysuj_pole.h"

namespace tarsel {

// A cell's place in one grid of the board: the grid 1..5 (the digit of the
// grid in the cell's Kwadrat code), row and column 1..9 within it.
struct MiejsceWSiatce {
  int siatka = 0, wiersz = 0, kolumna = 0;
  bool operator==(const MiejsceWSiatce&) const = default;
};

// The grids holding a live cell, in grid order; none for a dead cell.
std::vector<MiejsceWSiatce> MiejscaPola(const Model& m, Pole p);

// "wiersz 3, kolumna 5"; on a board of several grids each grid holding the
// cell: "diagram 1, wiersz 7, kolumna 7, diagram 2, wiersz 1, kolumna 1".
std::string PolozeniePola(const Model& m, int rodzaj, Pole p);

// What the cell shows, in the player's symbols: "7, podana", "8",
// "8, konflikt", "pusta", "pusta, notatki 1 4 7", "pusta, kandydaci 2 5",
// "pusta, brak kandydatów".
std::string TrescPola(const Model& m, const OpcjeRysowania& o, Pole p);

// "wiersz 3, kolumna 5: 7, podana".
std::string NazwaPola(const Model& m, int rodzaj, const OpcjeRysowania& o, Pole p);

}  // namespace tarsel
