// Membership codes: an integer read as the set of its decimal digits.
#pragma once

#include <cstdint>

namespace tarsel {

// Digits of a code as a bit set over 0..9 (bit d for digit d). Digits are
// taken from the least significant up while the remaining value is not 0,
// so 0 has no digits and 10 holds the digit 0.
std::uint16_t CyfryKodu(int kod);

// Two codes share when some digit of one equals some digit of the other.
inline bool Dziela(int a, int b) { return (CyfryKodu(a) & CyfryKodu(b)) != 0; }

}  // namespace tarsel
