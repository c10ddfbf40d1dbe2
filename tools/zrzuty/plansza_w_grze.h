// A board in play, as the README and the help show it.
#pragma once

#include <filesystem>
#include <memory>

#include "scena.h"

namespace tarsel::zrzuty {

// Board 1 of the kind with some of the solution entered, a digit in
// conflict, notes 2, 5 and 8 in an empty cell, conflicts shown, the
// candidates shown or not, and the digit panel open beside that cell.
std::unique_ptr<Scena> PlanszaWGrze(const std::filesystem::path& gra, const ZestawObrazow& obrazy, int rodzaj,
                                    bool kandydaci);

}  // namespace tarsel::zrzuty
