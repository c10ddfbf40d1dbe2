// Drawing one board cell and one clock digit.
#pragma once

#include "board/model.h"
#include "board/nawigacja.h"
#include "ui/plotno.h"

namespace tarsel {

// The player's options that change how a cell looks.
struct OpcjeRysowania {
  int rodz_znakow = 0;  // 0 digits, 1 letters, 2 colours
  bool pokaz_podpowiedzi = false;
  bool pokaz_konflikty = false;
  // Shown in the open cells instead of the notes or candidates when set.
  const Warstwa<ZbiorCyfr>* kandydaci = nullptr;
};

// What a live cell shows: its value, or the notes (the candidates while
// they are shown, the explanation's while it is) and the no-candidate mark.
struct WygladPola {
  int wartosc = 0;  // 0: empty
  bool stala = false;
  bool konflikt = false;  // marked only while conflicts are shown
  ZbiorCyfr notatki = 0;
  bool brakKandydatow = false;
};
WygladPola Wyglad(const Model& m, const OpcjeRysowania& o, int x, int y);

// Cell (x, y) of m at its square of pola, for a board of kind rodzaj.
void RysujPole(Plotno& p, const Model& m, int rodzaj, const PolaEkranu& pola, const OpcjeRysowania& o, int x,
               int y);

// Clock digit numerek (0..9) at (x, y).
void pokaz_cyfre_zegara(Plotno& p, int x, int y, int numerek);

}  // namespace tarsel
