// The peer graph of a shape, the techniques' own reading of the membership
// codes: live cells numbered in board order, the peers of each cell, and the
// houses, the groups of nine cells that must hold every digit once.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "board/model.h"

namespace tarsel {

using Cyfry = std::uint16_t;  // a set of digits 1..9, bit d for digit d
inline constexpr Cyfry Dziewiec = 0x3FE;
// A set of cells by cell number.
using ZbiorPol = std::bitset<Bok * Bok>;

// What a house is: a line of one grid in either direction, a box or an
// extra region.
enum class RodzajDomu : std::uint8_t { Kolumna, Wiersz, Blok, Dodatkowa };

struct Graf {
  explicit Graf(const Model& ksztalt);

  int Pola() const { return static_cast<int>(pola.size()); }
  bool Widzi(int a, int b) const { return widzi[a][b]; }

  std::vector<Pole> pola;                    // live cells in board order
  Warstwa<int> numer{};                      // cell number of (x, y), -1 on a dead cell
  std::vector<std::vector<int>> sasiedzi;    // peers, by the rule pair by pair
  std::vector<ZbiorPol> widzi;               // the peers as a set
  std::vector<std::array<int, 9>> domy;      // houses, cells ascending
  std::vector<RodzajDomu> rodzajDomu;        // of each house
  std::vector<int> siatkaDomu;               // of a line, the grid's digit; -1 for a box or region
  std::vector<ZbiorPol> polaDomu;            // cells of each house as a set
  std::vector<std::vector<int>> domyPola;    // houses of each cell
};

}  // namespace tarsel
