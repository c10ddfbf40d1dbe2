// Random complete grids for any shape of the model.
#pragma once

#include <random>

#include "board/model.h"

namespace tarsel {

// Fills every live cell of m.Rozwiazanie with a digit so that no two peers
// (by the codes of m) hold the same one, drawing from los; dead cells get 0.
// Returns false, leaving Rozwiazanie cleared, when the shape admits no such
// grid or none was found within a bounded amount of work.
bool WypelnijLosowo(Model& m, std::mt19937& los);

// A board of the kind to play: a random complete grid of the shape with each
// cell emptied with probability `puste`; the digits kept are in Plansza and
// marked as givens in Stale, Rozwiazanie is empty. Throws std::runtime_error
// when no grid was found.
Model LosowaPlansza(int rodzaj, double puste, std::mt19937& los);

}  // namespace tarsel
