// The general error report: an operation stopped by a data error shows the
// error's text with the error sign, and the game carries on.
#pragma once

#include <string>

#include "data/blad.h"
#include "data/rozmowa.h"

namespace tarsel {

// Runs dzialanie; a BladDanych it throws is shown through rozmowa. Returns
// whether it ran to its end.
template <typename Dzialanie>
bool RaportBledu(Rozmowa& rozmowa, Dzialanie&& dzialanie) {
  try {
    dzialanie();
    return true;
  } catch (const BladDanych& b) {
    rozmowa.PokazKomunikat(b.what(), ZnakBlad);
    return false;
  }
}

}  // namespace tarsel
