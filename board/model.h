// The board model: one 21 x 21 field held as parallel layers.
//
// Glossary
//   x             column 0..20, counted left to right on the screen
//   y             row 0..20, counted top to bottom
//   layer[x][y]   every layer is indexed column first
//   board order   x outer, y inner: column by column, each top to bottom;
//                 every whole-board scan runs in this order
//   reading order y outer, x inner: row by row, each left to right;
//                 used by the row navigation only
//   live cell     a cell whose Kwadrat code is not 0
//   code          a non-negative integer read as the set of its decimal
//                 digits (Kwadrat, Strefa, StrefaDod); see kody.h
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarsel {

inline constexpr int Bok = 21;  // side of the field in cells

template <typename T>
using Warstwa = std::array<std::array<T, Bok>, Bok>;

// A set of digits 1..9: bit d stands for digit d.
using ZbiorCyfr = std::uint16_t;
inline constexpr ZbiorCyfr WszystkieCyfry = 0x3FE;

inline constexpr ZbiorCyfr Bit(int cyfra) { return static_cast<ZbiorCyfr>(1u << cyfra); }

// Digits of a set in ascending order, e.g. "1479".
std::string TekstZbioru(ZbiorCyfr zbior);
// Number of digits in a set. Plain bit arithmetic: without a popcount
// instruction in the baseline target, std::popcount becomes a library call.
constexpr int LiczbaCyfr(ZbiorCyfr zbior) {
  unsigned v = zbior;
  v = v - ((v >> 1) & 0x5555u);
  v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
  v = (v + (v >> 4)) & 0x0F0Fu;
  return static_cast<int>((v + (v >> 8)) & 0x1Fu);
}

struct Pole {
  int x = 0;
  int y = 0;
  bool operator==(const Pole&) const = default;
};

struct Model {
  Warstwa<int> Plansza{};        // the player's board, 0 = empty
  Warstwa<int> Stale{};          // 1 on a given
  Warstwa<int> Rozwiazanie{};    // the solver's working grid
  Warstwa<int> Kwadrat{};        // grid membership code, 0 = no cell
  Warstwa<int> Strefa{};         // region code
  Warstwa<int> StrefaDod{};      // extra-region code
  Warstwa<int> StrefaKolor{};    // colour zone for drawing
  Warstwa<int> Konflikty{};      // 1 where a peer holds the same digit
  Warstwa<int> BezKandydatow{};  // 1 on an empty cell without candidates
  Warstwa<ZbiorCyfr> Zajete{};     // digits held by the peers
  Warstwa<ZbiorCyfr> Kandydaci{};  // candidates of an empty live cell
  Warstwa<std::string> Notatki{};  // the player's pencil notes, as typed

  bool Zywe(int x, int y) const { return Kwadrat[x][y] != 0; }
  bool Zywe(Pole p) const { return Zywe(p.x, p.y); }
};

void WyczyscPlansze(Model& m);
void ZostawStale(Model& m);
void KopiujDoRozwiazania(Model& m);
void KopiujDoPlanszy(Model& m);

}  // namespace tarsel
