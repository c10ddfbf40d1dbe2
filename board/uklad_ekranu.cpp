/*
 * Places the cells of the three layout families on the screen: each family has an origin and a
 * pitch, an area test chooses which cells exist, and a fill writes only those cells.
 */
#include "board/uklad_ekranu.h"

namespace tarsel {

namespace {

struct Siatka {
  int X0, Y0, P;
};
constexpr Siatka Siatki[3] = {{123, 116, 62}, {89, 85, 41}, {63, 53, 32}};

}  // namespace

bool WObszarzeUkladu(int uklad, int c, int r) {
  if (c < 0 || r < 0 || c >= Bok || r >= Bok) return false;
  switch (uklad) {
    case 0:
      return c < 9 && r < 9;
    case 1:
      return (c < 9 && r < 9) || (c >= 6 && c < 15 && r >= 6 && r < 15);
    case 2:
      return true;
    default:
      return false;
  }
}

KwadratPola KwadratUkladu(int uklad, int c, int r) {
  const Siatka& s = Siatki[uklad];
  // For family 1, column 4: 89 + 41·4 + 2·(4/3) = 255.
  return {s.X0 + s.P * c + 2 * (c / 3), s.Y0 + s.P * r + 2 * (r / 3), s.P - 1};
}

void WypelnijUklad(PolaEkranu& pola, int uklad) {
  // This guard keeps Siatki from being indexed out of range.
  if (uklad < 0 || uklad > 2) return;
  for (int c = 0; c < Bok; ++c)
    for (int r = 0; r < Bok; ++r)
      if (WObszarzeUkladu(uklad, c, r)) pola[c][r] = KwadratUkladu(uklad, c, r);
}

}  // namespace tarsel
