// Between the transcription and the game's own types: loading a Wyrocznia
// from a board model, and listing where the two disagree.
#pragma once

#include <string>

#include "board/model.h"
#include "board/solver.h"
#include "oracle/wyrocznia.h"

namespace tarsel {

// Copies the board layers of m; the text layers are the digits of m's sets.
void Wczytaj(Wyrocznia& w, const Model& m);

// The board layers that differ, one line per difference (a few per layer);
// empty when they agree. Zajete is compared as a set of digits.
std::string RozniceModelu(const Wyrocznia& w, const Model& m);

// As RozniceModelu, plus every field of the solver's state: status, found
// single, fewest-candidates cell, trail texts, last removed entry, flags and
// counters.
std::string RozniceSolvera(const Wyrocznia& w, const Solver& s, const Model& m);

// "", "unique" or "error".
std::string TekstStatusu(Status s);

}  // namespace tarsel
