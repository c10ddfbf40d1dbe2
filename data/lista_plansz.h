// The board list of the current kind and difficulty: one entry per listed
// board, in board-file order, with the active player's statistics.
#pragma once

#include <array>
#include <cstdint>

namespace tarsel {

struct WpisListy {
  std::uint8_t wczytany = 0;  // 0: not yet read from the statistics file
  std::int32_t NR_GRACZA = 0;
  std::int32_t NR_PLANSZY = 0;
  std::int32_t TRUDNOSC = 0;
  std::int32_t CZAS = 0;
  std::int32_t CZAS_OST_ZAPIS = 0;
  std::int32_t NAJLEPSZY_CZAS = 0;
  std::int32_t IL_PODPOWIEDZI = 0;
  std::int32_t IL_PROB = 0;
  std::int32_t IL_SUKCESOW = 0;
  std::int32_t IL_PODDAN = 0;
  std::int32_t IL_ZAPISOW = 0;
  bool operator==(const WpisListy&) const = default;
};

inline constexpr int PozycjiListy = 1001;  // positions 0..1000

using ListaPlansz = std::array<WpisListy, PozycjiListy>;

}  // namespace tarsel
