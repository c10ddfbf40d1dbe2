#include "ksztalty/ksztalty.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "board/rodzaje.h"

namespace tarsel {

namespace {

// Top-left cells of the grids of kinds 7..10, grid 1 first.
const std::vector<Pole>& Siatki(int rodzaj) {
  static const std::array<std::vector<Pole>, 4> siatki = {{
      {{0, 0}, {6, 6}},
      {{0, 0}, {6, 6}, {12, 12}},
      {{0, 0}, {12, 0}, {6, 6}, {0, 12}, {12, 12}},
      {{6, 0}, {0, 6}, {12, 6}, {6, 12}},
  }};
  return siatki[rodzaj - 7];
}

// Boxes alternate between zones 1 and 2 like a chessboard.
int KolorPudelka(int x, int y) { return (x / 3 + y / 3) % 2 + 1; }

// Adds grid `numer` with its top-left cell at p; cells already in a grid keep
// their region and gain the grid's digit.
void PostawSiatke(Model& m, int numer, Pole p) {
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) {
      const int x = p.x + i;
      const int y = p.y + j;
      m.Kwadrat[x][y] = m.Kwadrat[x][y] * 10 + numer;
      if (m.Strefa[x][y] == 0) m.Strefa[x][y] = j / 3 * 3 + i / 3 + 1;
      m.StrefaKolor[x][y] = KolorPudelka(x, y);
    }
}

int Okno(int x, int y) {
  const auto przedzial = [](int v) { return v >= 1 && v <= 3 ? 0 : v >= 5 && v <= 7 ? 1 : -1; };
  const int ox = przedzial(x);
  const int oy = przedzial(y);
  return ox < 0 || oy < 0 ? 0 : oy * 2 + ox + 1;
}

int StrefaDodatkowa(int rodzaj, int x, int y) {
  switch (rodzaj) {
    case 2:
    case 6:
      return x == y && x + y == 8 ? 12 : x == y ? 1 : x + y == 8 ? 2 : 0;
    case 3: {
      static constexpr std::array<Pole, 9> gwiazdka = {
          {{4, 1}, {2, 2}, {6, 2}, {1, 4}, {4, 4}, {7, 4}, {2, 6}, {6, 6}, {4, 7}}};
      for (Pole p : gwiazdka)
        if (p == Pole{x, y}) return 1;
      return 0;
    }
    case 4:
      return Okno(x, y);
    case 5:
      return y % 3 * 3 + x % 3 + 1;
    default:
      return 0;
  }
}

// Colour zone of a cell of kinds 1..6; see ksztalty.h.
int KolorStandardowy(int rodzaj, int x, int y, int strefaDod) {
  const int pudelko = KolorPudelka(x, y);
  if (rodzaj == 5) return strefaDod;
  if (strefaDod != 0) return pudelko + 2;
  if (rodzaj == Gwiazda && (x == 4 || y == 4)) return pudelko + 4;
  return pudelko;
}

}  // namespace

void UstawKsztalt(Model& m, int rodzaj) {
  if (rodzaj < 1 || rodzaj > 10) throw std::out_of_range("unknown kind " + std::to_string(rodzaj));
  m.Kwadrat = {};
  m.Strefa = {};
  m.StrefaDod = {};
  m.StrefaKolor = {};
  if (rodzaj >= 7) {
    const auto& siatki = Siatki(rodzaj);
    for (std::size_t n = 0; n < siatki.size(); ++n) PostawSiatke(m, static_cast<int>(n) + 1, siatki[n]);
    return;
  }
  PostawSiatke(m, 1, {0, 0});
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      m.StrefaDod[x][y] = StrefaDodatkowa(rodzaj, x, y);
      m.StrefaKolor[x][y] = KolorStandardowy(rodzaj, x, y, m.StrefaDod[x][y]);
    }
}

}  // namespace tarsel
