// The general error report: an operation stopped by a data error tells the
// error's text with the error sign, and the game carries on.
#pragma once

#include <string>
#include <type_traits>

#include "data/blad.h"
#include "data/rozmowa.h"
#include "game/skrzynka.h"

namespace tarsel {

// Runs dzialanie; a BladDanych it throws is told to odbiorca (a Rozmowa,
// which shows it at once, or the outbox, which keeps it after what the
// operation said before it). Returns whether it ran to its end.
template <typename Odbiorca, typename Dzialanie>
bool RaportBledu(Odbiorca& odbiorca, Dzialanie&& dzialanie) {
  try {
    dzialanie();
    return true;
  } catch (const BladDanych& b) {
    if constexpr (std::is_base_of_v<Rozmowa, Odbiorca>)
      odbiorca.PokazKomunikat(b.what(), ZnakBlad);
    else
      odbiorca.Powiedz(b.what(), ZnakBlad);
    return false;
  }
}

}  // namespace tarsel
