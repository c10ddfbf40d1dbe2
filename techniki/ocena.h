// The rater: solves a board as a person would, always with the easiest
// technique that still makes progress, and names the hardest one it needed.
#pragma once

#include "techniki/technika.h"
#include "techniki/uklad.h"
#include "techniki/wzor.h"

namespace tarsel {

// The longest chains the rater looks for.
inline constexpr int NajwiecejSilnychXLancucha = 6;
inline constexpr int NajwiecejPolXYLancucha = 8;

struct Wynik {
  bool rozwiazana = false;  // finished with the techniques allowed
  Technika najtrudniejsza = Technika::Pojedynczy;
  Cyfrowka rozwiazanie;     // when finished
  // 0..2 by the hardest technique; 3 when the board is not finished.
  int Trudnosc() const { return rozwiazana ? PoziomTechniki(najtrudniejsza) : PoziomTechniki(Technika::Proby); }
};

class Ocena {
 public:
  explicit Ocena(const Graf& g) : u_(g) {}

  // Solves the givens with techniques up to `najwyzej`. A board it does not
  // finish is rated Proby.
  Wynik Ocen(const Cyfrowka& dane, Technika najwyzej = Technika::XYLancuch) const;

  // One step of technique t (beyond the singles) on a position; true when
  // it took a candidate away. A listener hears of every instance that did.
  bool Krok(Technika t, Stan& s, Sluchacz* sl = nullptr) const;

 private:
  Uklad u_;
};

}  // namespace tarsel
