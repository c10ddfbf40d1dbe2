// The list entries both screens show: read in by the frame's state step,
// only looked at by its drawing.
#pragma once

#include <cstddef>

#include "data/blad.h"
#include "game/gra.h"
#include "game/regiony.h"
#include "ui/stan_okna.h"

namespace tarsel {

// The entries the screen on show reads (the visible rows of the list and
// the selected board), read from the statistics file where not read yet. A
// data error leaves an entry unread: the drawing stops at it.
inline void WczytajPokazaneWpisy(Gra& gra, const StanOkna& okno) {
  const StanGry& s = gra.stan();
  const auto wczytaj = [&](int nr) {
    if (!gra.NaLiscie(nr)) return;
    try {
      gra.Wpis(nr);
    } catch (const BladDanych&) {
    }
  };
  wczytaj(s.IDGry);
  if (s.EkranWyboru == 0) return;
  for (int r = 0; r < regiony::WierszeListy; ++r) wczytaj(okno.PoczatekListy + r);
}

// The list entry at position nr: a listed one as read (BladDanych when it
// has not been read), one past the list's end whatever its entry holds.
// Throws std::out_of_range past the list's capacity.
inline const WpisListy& WpisNaPozycji(const Gra& gra, int nr) {
  if (gra.NaLiscie(nr)) return gra.WpisOdczytany(nr);
  return gra.lista().at(static_cast<std::size_t>(nr));
}

}  // namespace tarsel
