// The selection frame: two dark lines and a light band inside them, drawn
// over the edge of the selected cell. Symbols keep clear of it.
#pragma once

#include "ui/plotno.h"

namespace tarsel {

// How far the frame reaches into the cell from its edge, in pixels.
inline constexpr int GruboscRamki = 4;
// The light band inside the frame's two dark lines.
inline constexpr Kolor KolorPasmaRamki{255, 216, 80};

}  // namespace tarsel
