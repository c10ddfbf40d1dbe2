/*
 * Maps kind and difficulty numbers to their display names, and kinds to layout families; a number
 * out of range gets an empty view.
 */
#include "board/rodzaje.h"

#include <array>

namespace tarsel {

std::string_view NazwaRodzaju(int rodzaj) {
  static constexpr std::array<std::string_view, LiczbaRodzajow> nazwy = {
      "STANDARD", "X", "ASTERISK", "HYPER", "DG", "STAR", "DOUBLE", "TRIO", "SAMURAI", "SOHEI"};
  if (rodzaj < 1 || rodzaj > LiczbaRodzajow) return {};
  return nazwy[rodzaj - 1];
}

int UkladRodzaju(int rodzaj) {
  if (rodzaj == 7) return 1;
  // Any number from 8 up, even past 10, gives family 2.
  if (rodzaj >= 8) return 2;
  return 0;
}

std::string_view NazwaTrudnosci(int trudnosc) {
  static constexpr std::array<std::string_view, 3> nazwy = {"ŁATWY", "ŚREDNI", "TRUDNY"};
  if (trudnosc < 0 || trudnosc > 2) return {};
  return nazwy[trudnosc];
}

}  // namespace tarsel
