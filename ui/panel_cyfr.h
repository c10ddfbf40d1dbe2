// PanelCyfr: the value and note buttons a right click opens beside a cell.
// Its buttons lie at fixed offsets from its top-left corner
// (PanelCyfrX, PanelCyfrY).
#pragma once

#include "board/model.h"
#include "game/gra.h"
#include "ui/plotno.h"
#include "ui/stan_okna.h"

namespace tarsel {

// Selects cell p (live, not a given) and shows the panel beside it.
void OtworzPanelCyfr(Gra& gra, StanOkna& okno, Pole p);

// The panel's height follows the selected cell: run every frame it is shown.
void UstawPanelCyfr(const Gra& gra, StanOkna& okno);

// The note form: the selected cell is empty and candidates are not shown.
bool FormaNotatek(const Gra& gra);

// The pointer is over the panel's outer rectangle.
bool NadPanelem(const StanOkna& okno, int x, int y);
// The pointer is over one of its buttons (the hand cursor).
bool NadPrzyciskiemPanelu(const Gra& gra, const StanOkna& okno, int x, int y);

// A left or middle click while the panel is shown. True when the click ends
// here; false when it fell outside (the panel is hidden and the click goes
// on to the other regions).
bool KliknijPanelCyfr(Gra& gra, StanOkna& okno, int x, int y);

void RysujPanelCyfr(const Gra& gra, const StanOkna& okno, Plotno& p);

}  // namespace tarsel
