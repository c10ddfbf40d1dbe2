// All boards of one board file: the same number of each difficulty, made
// on several threads from seeds that depend only on the kind, difficulty and
// position, so that the file is the same whatever the threads do.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "boardgen/generator.h"

namespace tarsel {

// The seed of the board files in content/Plansza.
inline constexpr std::uint32_t ZiarnoPlikow = 2026;

// Boards of difficulty 0, then 1, then 2, `naTrudnosc` of each. No two
// have the same givens up to the symmetries of the kind: a later board that
// repeats an earlier one is made again from its next seed. `postep` is
// called now and then with the number of boards made so far.
std::vector<Wygenerowana> GenerujKolekcje(int rodzaj, std::uint32_t bazowe, int naTrudnosc, int watki,
                                          const std::function<void(int)>& postep = {});

}  // namespace tarsel
