// The text of a board file: boards in order, numbered from 1, each with its
// difficulty, the rater's hardest technique and its seed; the structure of
// the kind once, in the first board.
#pragma once

#include <string>
#include <vector>

#include "boardgen/generator.h"

namespace tarsel {

std::string TekstPlikuPlansz(const Model& ksztalt, const Graf& g, const std::vector<Wygenerowana>& plansze);

}  // namespace tarsel
