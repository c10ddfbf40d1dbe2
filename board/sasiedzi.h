// The peer rule, cell pair by cell pair.
#pragma once

#include "board/model.h"

namespace tarsel {

// Two distinct live cells are peers (must not hold the same digit) when they
// share a column or a row within a common grid, or have equal Kwadrat codes
// and share a region or an extra region.
bool Sasiedzi(const Model& m, Pole a, Pole b);

}  // namespace tarsel
