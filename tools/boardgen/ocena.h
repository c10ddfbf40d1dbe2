// The rater: solves a board as a person would, always with the easiest
// technique that still makes progress, and names the hardest one it needed.
#pragma once

#include <string_view>
#include <vector>

#include "boardgen/stan.h"

namespace tarsel {

enum class Technika {
  Pojedynczy,    // naked single
  Ukryty,        // hidden single
  Zablokowani,   // locked candidates: a digit of a house confined to another house
  NagaPara,
  UkrytaPara,
  NagaTrojka,
  UkrytaTrojka,
  Proby,         // none of the above finishes the board: search is needed
};

// Name written to the board file, e.g. "UKRYTA_PARA".
std::string_view NazwaTechniki(Technika t);
// 0 ŁATWY for the singles, 1 ŚREDNI up to the hidden triple, 2 TRUDNY.
int PoziomTechniki(Technika t);

struct Wynik {
  bool rozwiazana = false;  // finished with the techniques allowed
  Technika najtrudniejsza = Technika::Pojedynczy;
  int Trudnosc() const { return rozwiazana ? PoziomTechniki(najtrudniejsza) : 2; }
};

class Ocena {
 public:
  explicit Ocena(const Graf& g);

  // Solves the givens with techniques up to `najwyzej`. A board it does not
  // finish is rated Proby.
  Wynik Ocen(const Cyfrowka& dane, Technika najwyzej = Technika::UkrytaTrojka);

 private:
  bool Zablokowani(Stan& s) const;
  bool NagiZbior(Stan& s, int k) const;
  bool UkrytyZbior(Stan& s, int k) const;

  struct Przeciecie {
    std::vector<int> wspolne, tylkoA, tylkoB;
  };
  const Graf& g_;
  std::vector<Przeciecie> przeciecia_;  // ordered pairs of houses sharing two cells or more
};

}  // namespace tarsel
