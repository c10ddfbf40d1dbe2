#include "ksztalty/rysunek.h"

#include <algorithm>

namespace tarsel {

std::string Rysuj(const Model& m, const Warstwa<int>& warstwa) {
  int maxX = -1;
  int maxY = -1;
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y)
      if (m.Zywe(x, y)) {
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
      }
  std::string tekst;
  for (int y = 0; y <= maxY; ++y) {
    std::string linia;
    for (int x = 0; x <= maxX; ++x) {
      const int v = warstwa[x][y];
      linia += !m.Zywe(x, y) ? ' ' : v >= 1 && v <= 9 ? static_cast<char>('0' + v) : '.';
    }
    linia.erase(linia.find_last_not_of(' ') + 1);
    tekst += linia + '\n';
  }
  return tekst;
}

Warstwa<int> Wczytaj(std::string_view rysunek) {
  Warstwa<int> w{};
  int x = 0;
  int y = 0;
  for (char c : rysunek) {
    if (c == '\n') {
      x = 0;
      ++y;
      continue;
    }
    if (x < Bok && y < Bok && c >= '1' && c <= '9') w[x][y] = c - '0';
    ++x;
  }
  return w;
}

}  // namespace tarsel
