// When the main window runs its next frame. The frame keeps its 30 ms step
// while anything moves; otherwise the window sleeps until the next input or
// the next moment its picture changes by itself, so a still game costs no
// processor time.
#pragma once

#include <cstdint>
#include <optional>

#include "game/gra.h"
#include "ui/stan_okna.h"

namespace tarsel {

inline constexpr int OkresKlatki = 30;  // ms

// Whether the window waits on a request of its own or a held key: a key
// request not yet taken, a held list key, a held letter or value key.
bool WejscieCzeka(const StanOkna& okno);

// Milliseconds from now to the next frame, nullopt to sleep until an input.
// ruch: the last frames changed the picture or the window's state, or a
// mouse button is held; then the next frame comes after the frame step, as
// it does while WejscieCzeka. A still board screen wakes for the next second
// of the game's clock while it counts (teraz: the clock port's time, as
// ZnacznikSekundy) and for the next second of the time of day while the
// clock shows it (its colon blinks; msSekundy: milliseconds into the
// current second). The selection screen and a hidden window have nothing
// that changes by itself.
std::optional<std::int64_t> PrzerwaDoKlatki(const Gra& gra, const StanOkna& okno, bool widoczna, bool ruch,
                                            std::int64_t teraz, int msSekundy);

}  // namespace tarsel
