// Where the game's small boxes open: centred on the screen, or on its left
// half when the screen is very wide (a desktop spread over two monitors).
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace tarsel {

// Top-left corner of a window of size okno on a screen of size ekran,
// relative to the screen's own top-left corner.
QPoint PolozenieOkna(QSize ekran, QSize okno);

// Moves okno to PolozenieOkna on the primary screen.
void UmiescNaEkranie(QWidget& okno);

// Centres okno over its parent window when that is shown, else
// UmiescNaEkranie.
void UmiescNadOknem(QWidget& okno);

}  // namespace tarsel
