// Cell pictures: backgrounds of the colour zones and the symbol sets.
#pragma once

#include <vector>

#include <QImage>

#include "ui/indeksy.h"

namespace tarsel::art {

// Background of a cell of side s in colour zone a (1..9): light wood under
// the zone's tint.
QImage TloPola(int a, int s);
QColor OdcienStrefy(int a);
// The no-candidate overlay of a cell of side s.
QImage BrakKandydatow(int s);
// Value v (1..9) of symbol set zestaw (0 digits, 1 letters, 2 colours) in
// variant w, on a transparent cell of side s.
QImage Symbol(int zestaw, Wariant w, int v, int s);
// Value v alone, filling r: digit, letter or coloured shape.
void RysujZnak(QPainter& p, int zestaw, int v, QRectF r, QColor kolorTekstu);

// Puts the symbol blocks of family uklad (and, in families 1 and 2, their
// overlays) into a list of LiczbaObrazow(l) images.
void WstawSymbole(std::vector<QImage>& lista, int uklad, int zestaw);

}  // namespace tarsel::art
