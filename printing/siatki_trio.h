// The 9 x 9 grids of the kinds printed on the 21 x 21 sheet: TRIO, SAMURAI
// and SOHEI, by title. A grid is named by the column and row (from 1) of its
// top-left cell.
#pragma once

#include <span>
#include <string_view>

namespace tarsel {

struct RogSiatki {
  int a = 1, b = 1;
};

// The grids of the title; none for another title.
std::span<const RogSiatki> SiatkiTrio(std::string_view tytul);

// Whether the cell at column a, row b lies in one of the grids.
bool PoleWSiatkach(std::span<const RogSiatki> siatki, int a, int b);
// Whether the 3 x 3 block at block column m, block row n (from 1) lies in
// one of the grids.
bool BlokWSiatkach(std::span<const RogSiatki> siatki, int m, int n);

}  // namespace tarsel
