/*
 * Looks up the fill pattern of a kind by its title in a fixed list and maps pattern characters to
 * greys. Cieniowanie scans the list and returns a pointer into static storage that lives as long
 * as the program; the printer applies KolorCienia to each character.
 */
#include "printing/cieniowanie.h"

#include <utility>

namespace tarsel {

namespace {

// Each table holds nine rows of nine characters. "SUDOKU X" marks both diagonals: row 1 has S at
// columns 1 and 9, row 5 only at column 5.
const std::pair<std::string_view, TablicaCieni> Tablice[] = {
    {"SUDOKU X",
     {"S.......S", ".S.....S.", "..S...S..", "...S.S...", "....S....", "...S.S...", "..S...S..", ".S.....S.",
      "S.......S"}},
    {"SUDOKU ASTERISK",
     {".........", "....S....", "..S...S..", ".........", ".S..S..S.", ".........", "..S...S..", "....S....",
      "........."}},
    {"SUDOKU HYPER",
     {".........", ".SSS.SSS.", ".SSS.SSS.", ".SSS.SSS.", ".........", ".SSS.SSS.", ".SSS.SSS.", ".SSS.SSS.",
      "........."}},
    {"SUDOKU DG",
     {".SL.SL.SL", "MD.MD.MD.", "SMDSMDSMD", ".SL.SL.SL", "MD.MD.MD.", "SMDSMDSMD", ".SL.SL.SL", "MD.MD.MD.",
      "SMDSMDSMD"}},
    {"SUDOKU STAR",
     {"S...L...S", ".S..L..S.", "..S.L.S..", "...SLS...", "LLLLSLLLL", "...SLS...", "..S.L.S..", ".S..L..S.",
      "S...L...S"}},
};

}  // namespace

const TablicaCieni* Cieniowanie(std::string_view tytul) {
  for (const auto& [t, tablica] : Tablice)
    if (t == tytul) return &tablica;
  return nullptr;
}

QColor KolorCienia(char znak) {
  switch (znak) {
    case 'S':
      return QColor(0xC0, 0xC0, 0xC0);
    case 'L':
      return QColor(0xE8, 0xE8, 0xE8);
    case 'M':
      return QColor(0xDD, 0xDD, 0xDD);
    case 'D':
      return QColor(0x7A, 0x7A, 0x7A);
    default:
      // '.' and any unlisted character fall through to white.
      return QColor(Qt::white);
  }
}

}  // namespace tarsel
