// The game state shared by the game operations, the window and the dialogs.
// Only the game's operations change it (Gra::stan() is const); what only the
// window needs (the list's view, the menu open, the boxes up) is the
// window's own (ui/stan_okna.h).
#pragma once

#include <cstdint>

namespace tarsel {

inline constexpr int KoniecGryKoniec = 3;  // KoniecGry at or above: the game is over

struct StanGry {
  int Rodzaj = 1;          // current kind 1..10
  int RodzajWczytany = 0;  // kind whose files the last board came from, 0 when they failed to open
  int IDGry = 0;           // position of the current board in the board list
  int KoniecListy = -1;    // last list position; -1 while the list is empty
  int ZbudowaneListy = 0;  // board lists built so far: a view of the list follows each new one
  int ZaznaczoneX = 0;
  int ZaznaczoneY = 0;
  int KoniecGry = 0;    // 0 in progress, 3 over
  int EkranWyboru = 1;  // 1 selection screen, 0 game board
  bool Pauza = false;
  int PostawionePlansze = 0;  // boards put on the board screen so far

  // Clock, whole seconds.
  int CzasSesji = 0;
  int CzasBazowy = 0;
  int CzasZapisuBazowy = 0;
  bool GraZapisana = false;
  // Clock marks, milliseconds of the clock port.
  std::int64_t ZnacznikSekundy = 0;
  std::int64_t CzasKlatki = 0;

  // The game menu's entries that can act.
  bool MenuOdNowa = false;
  bool MenuNowa = false;
  bool MenuWczytaj = false;
  bool MenuZapisz = false;
  bool MenuDrukuj = false;
  // The update check may ask and download (settings.ini CzyPobieraj, read
  // at start).
  bool FlagaAktualizacji = true;

  bool WGrze() const { return KoniecGry < KoniecGryKoniec; }
  bool operator==(const StanGry&) const = default;
};

}  // namespace tarsel
