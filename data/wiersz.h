// Row elements: one column x of a 21 x 21 layer stored as the text of an
// element X_<x>, its 21 cells y = 0..20 joined by '.'.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board/model.h"

namespace tarsel {

using Wiersz = std::array<std::string, Bok>;  // the tokens of y = 0..20

// Splits a row text into 21 tokens. For y = 0..19 the token runs up to the
// next '.', which is consumed; with no '.' left the token is empty and
// nothing is consumed. Token 20 is whatever remains, so "5.6" gives "5",
// nineteen empty tokens, then "6", and a 21st separator ends up in token 20.
Wiersz PodzielWiersz(std::string_view tekst);

// The 21 tokens joined by '.' (20 separators).
std::string PolaczWiersz(const Wiersz& pola);

// Integer cell value of a token: 0 for the empty token, else CzytajCalkowita.
int WartoscPola(std::string_view token);

// Token of an integer cell value: "" for 0, else its decimal text.
std::string TekstPola(int n);

// Element name of column x: "X_" + decimal x.
std::string NazwaWiersza(int x);

}  // namespace tarsel
