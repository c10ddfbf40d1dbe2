// The elements of a player's record in the statistics file, in the file's
// order (NR_GRACZA first), with the list entry's field each one fills.
#pragma once

#include <cstdint>

#include "data/lista_plansz.h"

namespace tarsel {

struct PoleRekordu {
  const char* nazwa;
  std::int32_t WpisListy::*pole;
};

inline constexpr PoleRekordu PolaRekordu[] = {
    {"NR_GRACZA", &WpisListy::NR_GRACZA},
    {"CZAS", &WpisListy::CZAS},
    {"CZAS_OST_ZAPIS", &WpisListy::CZAS_OST_ZAPIS},
    {"NAJLEPSZY_CZAS", &WpisListy::NAJLEPSZY_CZAS},
    {"IL_PODPOWIEDZI", &WpisListy::IL_PODPOWIEDZI},
    {"IL_PROB", &WpisListy::IL_PROB},
    {"IL_SUKCESOW", &WpisListy::IL_SUKCESOW},
    {"IL_PODDAN", &WpisListy::IL_PODDAN},
    {"IL_ZAPISOW", &WpisListy::IL_ZAPISOW},
};

}  // namespace tarsel
