// Live-cell masks drawn as text: row y is the y-th string, '#' marks a live
// cell at column x.
#pragma once

#include <initializer_list>
#include <string_view>

#include "board/model.h"

namespace tarsel::test {

inline void UstawZywe(Model& m, std::initializer_list<std::string_view> wiersze) {
  m.Kwadrat = {};
  int y = 0;
  for (std::string_view w : wiersze) {
    for (int x = 0; x < static_cast<int>(w.size()) && x < Bok; ++x) m.Kwadrat[x][y] = w[x] == '#' ? 1 : 0;
    ++y;
  }
}

}  // namespace tarsel::test
