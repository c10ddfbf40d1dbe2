// The board screen: backgrounds of every kind, the right-hand panel, covers.
#pragma once

#include <QImage>

namespace tarsel::art {

// The board screen of kind rodzaj (1..10) with its grid, without cells.
QImage TloPlanszy(int rodzaj);
// The board screen before any board: menu bar, right-hand panel, clock.
QImage TloEkranuGry();
// A small picture of the kind's shape, w x h.
QImage Miniatura(int rodzaj, QSize rozmiar);
// The cover over the live cells of kind rodzaj within the rectangle r.
QImage Zaslona(int rodzaj, QRect r);

}  // namespace tarsel::art
