// Candidate positions on a STANDARD board for the technique fixtures: every
// cell starts with all nine candidates, then pictures of single digits and
// cells with named candidates take some away. Cells are named as in the
// literature, "r3c7" for row 3, column 7.
#pragma once

#include <string>

#include "silnik.h"
#include "techniki/stan.h"

namespace tarsel {

class Pozycja {
 public:
  Pozycja() { s.Ustaw(g.graf(), Cyfrowka(g.graf().Pola())); }

  // Digit d stays a candidate only where the picture (nine rows of nine
  // characters) has '#'.
  Pozycja& Cyfra(int d, const char* rysunek) {
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 9; ++x)
        if (rysunek[y * 10 + x] != '#') s.Usun(g.graf().numer[x][y], static_cast<Cyfry>(1u << d));
    return *this;
  }

  // The cell keeps exactly these candidates, e.g. "129".
  Pozycja& Pole(const char* nazwa, const char* kandydaci) {
    Cyfry zostaja = 0;
    for (const char* k = kandydaci; *k; ++k) zostaja |= static_cast<Cyfry>(1u << (*k - '0'));
    s.Usun(Numer(nazwa), static_cast<Cyfry>(Dziewiec & ~zostaja));
    return *this;
  }

  bool Ma(const char* nazwa, int d) const { return s.Kandydaci(Numer(nazwa)) & (1u << d); }

  int Numer(const char* nazwa) const { return g.graf().numer[nazwa[3] - '1'][nazwa[1] - '1']; }

  Silnik g{1};
  Stan s;
};

}  // namespace tarsel
