// The rules every board of a board file keeps, checked on a board as the
// game loads it.
#pragma once

#include <string>

#include "boardgen/generator.h"

namespace tarsel {

// What is wrong with the loaded board m of difficulty `trudnosc`, empty when
// nothing: the structure is the kind's, givens lie on live cells, exactly
// one solution, the game's solver finds it, the rater finishes it without
// trial and gives the difficulty, an ŁATWY board has the givens it should.
std::string SprawdzPlansze(Generator& g, const Model& m, int trudnosc);

}  // namespace tarsel
