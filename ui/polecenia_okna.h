// Commands that the pointer and the keyboard start alike: the windows of the
// menu bar and its function keys, the game menu's entries and their keys,
// and playing the board selected in the list.
#pragma once

#include <array>
#include <cstdint>

#include "game/gra.h"
#include "ui/polecenia.h"
#include "ui/stan_okna.h"

namespace tarsel {

// The windows of the menu bar entries (and of F1, F3 to F6).
enum class OknoPaska : std::uint8_t { Pomoc, Gracze, Ustawienia, Tajemnice, Komunikat };

// Closes the game menu, then opens the window; after the options the
// display mode follows the player's choice.
void OtworzOknoPaska(StanOkna& stan, OknoPaska okno, Polecenia& polecenia);

// The last news message's window; the message no longer waits.
void PokazWiadomosc(StanOkna& stan, Polecenia& polecenia);

// Closes the game menu and forgets its highlighted row.
void ZwinMenuGry(StanOkna& okno);

// The game menu's entries "start again", "new game" and "saved games"
// (also the keys N, Ctrl+N and Ctrl+O): the menu is closed first.
void PolecenieOdNowa(Gra& gra, StanOkna& okno);
void PolecenieNowaGra(Gra& gra, StanOkna& okno);
void PolecenieWczytaj(Gra& gra, StanOkna& okno, Polecenia& polecenia);
// The entry "save" (its row of the menu): with a move to save, the menu
// closes and the game is saved.
void PolecenieZapisz(Gra& gra, StanOkna& okno);

// The buttons that need a game in progress with the board uncovered.
bool PlanszaCzynna(const StanGry& s, const StanOkna& okno);
inline bool PlanszaCzynna(const Gra& gra, const StanOkna& okno) { return PlanszaCzynna(gra.stan(), okno); }
// Which rows of the game menu act, from the top.
std::array<bool, regiony::WierszeMenuGry> WierszeMenuGryCzynne(const StanGry& s, const StanOkna& okno);

// Whether the selected list entry has a saved game (false on an empty list).
bool WybranaMaZapis(Gra& gra);

// Plays the selected board, from its save or anew, with the cover open. A
// board with moves not saved still on the screen is asked about first
// (Gra::OpuscPlansze): the board opens on yes.
void GrajWybrana(Gra& gra, StanOkna& okno, bool zapisana);

// GrajWybrana as a new game when the player double-clicks to start anew or
// the board has no save, otherwise from the save.
void OtworzWybrana(Gra& gra, StanOkna& okno);

}  // namespace tarsel
