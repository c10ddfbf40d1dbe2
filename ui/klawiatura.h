// The keyboard of the main window: key down, the typed character and key up,
// taken as Qt delivers them (a Qt::Key code, the modifiers, the character).
// What each key does is found in the list of ui/klawisze_gry.h. Movement
// and value keys leave requests that the next frame applies; commands run
// at once. A data error a command throws is shown to the
// player and ends the handling of that event.
#pragma once

#include <QtCore/qnamespace.h>

#include "game/gra.h"
#include "ui/polecenia.h"
#include "ui/stan_okna.h"

namespace tarsel {

void KlawiszWcisniety(Gra& gra, StanOkna& okno, Polecenia& polecenia, int klawisz, Qt::KeyboardModifiers mod);

// Every character the key typed, control characters included (Ctrl+Z types
// 0x1A): with the letter held, they repeat undo, redo and saving.
void ZnakWpisany(Gra& gra, StanOkna& okno, Polecenia& polecenia, char32_t znak, Qt::KeyboardModifiers mod);

// Key auto-repeat must not reach here: a value is requested on the real
// release, a note when Ctrl was held as the key went down. A key whose
// press went to another window requests nothing.
void KlawiszZwolniony(const Gra& gra, StanOkna& okno, int klawisz);

// The main window has the keyboard back (focus regained, a dialog closed):
// Ctrl as the system reports it now (mod), and the held keys forgotten,
// since their releases may have gone to the other window.
void KlawiszeOdczytane(StanOkna& okno, Qt::KeyboardModifiers mod);

}  // namespace tarsel
