// The four filters of the random draw, named alike on the selection screen
// and in the options: boards started, solved, given up, saved.
#pragma once

#include "game/teksty.h"

namespace tarsel::art {

using teksty::NazwyFiltrow;

}  // namespace tarsel::art
