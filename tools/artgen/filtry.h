// The four filters of the random draw, named alike on the selection screen
// and in the options: boards started, solved, given up, saved.
#pragma once

namespace tarsel::art {

inline constexpr const char* NazwyFiltrow[4] = {"rozpoczęte", "rozwiązane", "poddane", "zapisane"};

}  // namespace tarsel::art
