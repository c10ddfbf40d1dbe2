#include "board/kody.h"

namespace tarsel {

std::uint16_t CyfryKodu(int kod) {
  std::uint16_t cyfry = 0;
  // Work on the magnitude: the loaders refuse negative codes, but a code
  // must never index outside the ten digits.
  long long reszta = kod < 0 ? -static_cast<long long>(kod) : kod;
  while (reszta != 0) {
    cyfry |= static_cast<std::uint16_t>(1u << (reszta % 10));
    reszta /= 10;
  }
  return cyfry;
}

}  // namespace tarsel
