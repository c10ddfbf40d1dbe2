// Decimal integers as the data files write them.
#pragma once

#include <string>
#include <string_view>

namespace tarsel {

// The text read as a signed 32-bit decimal integer: an optional leading '-'
// and one or more ASCII digits, nothing else (no '+', no spaces, no empty
// text). Anything else, or a value outside the int range, throws BladDanych.
int CzytajCalkowita(std::string_view tekst);

// Whether CzytajCalkowita takes the text (without throwing).
bool JestCalkowita(std::string_view tekst);

// Decimal text of n, with '-' when negative.
std::string TekstCalkowitej(int n);

}  // namespace tarsel
