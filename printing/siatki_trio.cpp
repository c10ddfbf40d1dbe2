/*
 * Maps a puzzle title to the top-left corners of its 9 x 9 grids on the 21 x 21 sheet, and tests
 * cells and 3 x 3 blocks against those grids. An unknown title gives an empty span, so both tests
 * then return false.
 */
#include "printing/siatki_trio.h"

#include <array>

namespace tarsel {

namespace {

constexpr std::array<RogSiatki, 3> Trio{{{1, 1}, {7, 7}, {13, 13}}};
constexpr std::array<RogSiatki, 5> Samurai{{{1, 1}, {13, 1}, {7, 7}, {1, 13}, {13, 13}}};
constexpr std::array<RogSiatki, 4> Sohei{{{7, 1}, {1, 7}, {13, 7}, {7, 13}}};

// Cell (a, b) lies in grid s when both coordinates fall in the nine from its corner; corner (7, 7)
// covers 7..15.
bool W(RogSiatki s, int a, int b) { return a >= s.a && a < s.a + 9 && b >= s.b && b < s.b + 9; }

}  // namespace

std::span<const RogSiatki> SiatkiTrio(std::string_view tytul) {
  if (tytul == "SUDOKU TRIO") return Trio;
  if (tytul == "SUDOKU SAMURAI") return Samurai;
  if (tytul == "SUDOKU SOHEI") return Sohei;
  return {};
}

bool PoleWSiatkach(std::span<const RogSiatki> siatki, int a, int b) {
  for (const RogSiatki& s : siatki)
    if (W(s, a, b)) return true;
  return false;
}

bool BlokWSiatkach(std::span<const RogSiatki> siatki, int m, int n) {
  // Block (m, n) starts at cell 3(m-1)+1, so block (3, 3) spans cells 7..9. It counts only when
  // its first and last cells lie in the same grid.
  const int a = 3 * (m - 1) + 1, b = 3 * (n - 1) + 1;
  for (const RogSiatki& s : siatki)
    if (W(s, a, b) && W(s, a + 2, b + 2)) return true;
  return false;
}

}  // namespace tarsel
