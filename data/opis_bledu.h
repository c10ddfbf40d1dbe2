// Saying where a data error happened: the reader's own message gets the
// element, player or file in front of it.
#pragma once

#include <string>

#include "data/blad.h"

namespace tarsel {

// Runs czytanie; a BladDanych it throws is thrown again as "gdzie: <message>".
template <typename Czytanie>
auto Opisane(const std::string& gdzie, Czytanie czytanie) -> decltype(czytanie()) {
  try {
    return czytanie();
  } catch (const BladDanych& b) {
    throw BladDanych(gdzie + ": " + b.what());
  }
}

}  // namespace tarsel
