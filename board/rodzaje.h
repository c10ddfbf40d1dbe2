// The ten kinds of sudoku and the three difficulties.
#pragma once

#include <string_view>

namespace tarsel {

inline constexpr int LiczbaRodzajow = 10;
inline constexpr int Gwiazda = 6;  // STAR: the solver skips its block step

// "STANDARD", "X", ... for kinds 1..10; empty for any other number.
std::string_view NazwaRodzaju(int rodzaj);

// Layout family: 0 for kinds 1..6, 1 for kind 7, 2 for kinds 8..10.
int UkladRodzaju(int rodzaj);

// "ŁATWY", "ŚREDNI", "TRUDNY" for difficulties 0..2 (UTF-8).
std::string_view NazwaTrudnosci(int trudnosc);

}  // namespace tarsel
