// The explanation of a step drawn over the board screen: the houses and the
// pattern's cells framed in one colour, the cells the step changes in
// another, wrong entries in red, the candidates it takes away struck out,
// and the band with the sentence over the right-hand panel. Draws only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/nawigacja.h"
#include "game/regiony.h"
#include "game/wyjasnienie.h"
#include "ui/plotno.h"

namespace tarsel {

inline constexpr Kolor KolorWzoru{25, 80, 210};
inline constexpr Kolor KolorZmiany{10, 150, 40};
inline constexpr Kolor KolorBledu{220, 20, 10};
inline constexpr Kolor KolorSkreslenia{200, 20, 10};

// The band's top-left corner; it reaches down as far as its text needs.
inline constexpr int PasX = 806;
inline constexpr int PasY = 44;

void RysujWyjasnienie(const Wyjasnienie& w, const PolaEkranu& pola, Plotno& p);

// Which of its three heights the band takes: the lowest that holds the
// title and the sentence at a generous width of a character, so that the
// pointer knows the band as the drawing does.
int RozmiarPasa(const Wyjasnienie& w);
// Where the band lies; a click there only ends the explanation.
Prostokat ObszarPasa(const Wyjasnienie& w);

// The words of tekst in lines no wider than szerokosc.
std::vector<std::string> Zawin(Plotno& p, std::string_view tekst, Czcionka c, int szerokosc);

}  // namespace tarsel
