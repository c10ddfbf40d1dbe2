// The techniques of the rater, easiest first, with the names written to the
// board files and the difficulty each one makes.
#pragma once

#include <optional>
#include <string_view>

namespace tarsel {

enum class Technika {
  Pojedynczy,         // naked single
  Ukryty,             // hidden single
  Zablokowani,        // locked candidates: pointing and claiming
  NagaPara,
  UkrytaPara,
  NagaTrojka,
  UkrytaTrojka,
  NagaCzworka,
  UkrytaCzworka,
  XWing,              // fish of two lines
  XYWing,
  XYZWing,
  WWing,
  Swordfish,          // fish of three lines
  Kolorowanie,        // simple colouring
  Jellyfish,          // fish of four lines
  XLancuch,
  XYLancuch,
  Proby,              // none of the above finishes the board: search is needed
};

inline constexpr int LiczbaTechnik = static_cast<int>(Technika::Proby) + 1;

// Name written to the board file, e.g. "UKRYTA_PARA".
std::string_view NazwaTechniki(Technika t);
std::optional<Technika> TechnikaZNazwy(std::string_view nazwa);

// 0 ŁATWY for the singles, 1 ŚREDNI for locked candidates and the subsets,
// 2 TRUDNY for the fish, wings, colouring and chains; 3 for Proby, which no
// board of a file may need.
int PoziomTechniki(Technika t);

}  // namespace tarsel
