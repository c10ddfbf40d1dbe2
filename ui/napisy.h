// The fonts and colours of the few texts the frame draws, and centring.
#pragma once

#include <string_view>

#include "ui/plotno.h"

namespace tarsel::napisy {

inline constexpr Czcionka Planszy{11, true};    // difficulty name and board number
inline constexpr Czcionka Godzin{8, true};      // clock hours
inline constexpr Czcionka Listy{11, true};      // board numbers of the list rows
inline constexpr Czcionka Statystyk{10, true};  // statistics panel

inline constexpr Kolor KolorPlanszy{65, 4, 0};
inline constexpr Kolor Bialy{255, 255, 255};
inline constexpr Kolor KolorStatystyk{237, 231, 179};
inline constexpr Kolor Zolty{255, 255, 0};
inline constexpr Kolor Limonkowy{0, 255, 0};
inline constexpr Kolor Czerwony{255, 0, 0};
inline constexpr Kolor BezProby{193, 210, 191};

// Text whose middle is at x: drawn at x - floor(width / 2).
inline void Wysrodkowany(Plotno& p, int x, int y, std::string_view tekst, Czcionka c, Kolor k) {
  p.Tekst(x - p.SzerokoscTekstu(tekst, c) / 2, y, tekst, c, k);
}

}  // namespace tarsel::napisy
