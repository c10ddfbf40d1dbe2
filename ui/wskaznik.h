// The pointer on the drawing surface: button down, movement, button up and
// double click. The handlers change the game and window state and start
// commands; they never draw, the next frame shows the result. Coordinates
// are surface pixels. A data error a command throws is shown to the player
// and ends the handling of that event.
#pragma once

#include <cstdint>

#include "game/gra.h"
#include "ui/polecenia.h"
#include "ui/stan_okna.h"

namespace tarsel {

enum class PrzyciskMyszy : std::uint8_t { Lewy, Srodkowy, Prawy };

// Grabs the list slider's knob on the selection screen; nothing else acts
// on button down.
void MyszWcisnieta(Gra& gra, StanOkna& okno, PrzyciskMyszy przycisk, int x, int y);

// Highlights and the hand cursor, the dragged knob, the hovered row of the
// open game menu.
void MyszPrzesunieta(Gra& gra, StanOkna& okno, int x, int y);

// Once a frame: when the screen changed since the highlights were last
// worked out (the other screen, another kind or board, a board put up
// anew), they are worked out again for the pointer's last position, as if
// it had just moved there, but nothing else a movement does happens.
void PodswietleniaPoZmianieEkranu(Gra& gra, StanOkna& okno);

// The commands of a click; none for the release that ends a double click
// which opened a board.
void MyszZwolniona(Gra& gra, StanOkna& okno, Polecenia& polecenia, PrzyciskMyszy przycisk, int x, int y);

// Plays the list row under the last pointer position; the board opens with
// its usual first selection, whatever lies under the pointer.
void MyszDwuklik(Gra& gra, StanOkna& okno);

}  // namespace tarsel
