// ASCII pictures of one integer layer, for fixtures and failure messages.
// Line y of a picture is row y; character x of it is cell (x, y): '1'..'9' a
// digit, '.' an empty live cell, ' ' a dead cell.
#pragma once

#include <string>
#include <string_view>

#include "board/model.h"

namespace tarsel {

// The layer over the live cells of m, up to the last live row and column;
// trailing spaces are dropped, every line ends with '\n'.
std::string Rysuj(const Model& m, const Warstwa<int>& warstwa);

// Reads a picture: '1'..'9' give that digit, every other character 0.
// Lines and characters beyond the 21 x 21 field are ignored.
Warstwa<int> Wczytaj(std::string_view rysunek);

}  // namespace tarsel
