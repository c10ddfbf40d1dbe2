// The board screen's clock in its three modes, and the duration text of the
// statistics panel.
#pragma once

#include <string>

#include "ui/godzina_dnia.h"
#include "ui/plotno.h"

namespace tarsel {

// "0", "5", "1:05", "1:00:00": h:mm:ss without leading zeros or colons;
// hours past 999 keep their first three digits.
std::string TekstCzasu(int sekundy);

// The wyswietl_czas mode in which the clock shows the time of day.
inline constexpr int TrybGodzinyDnia = 2;

// What the clock shows: hours H, left pair L, right pair R, the colon.
struct OdczytZegara {
  int tryb = 0;  // wyswietl_czas: 0 this play, 1 total on the board, 2 time of day
  int H = 0, L = 0, R = 0;
  bool dwukropek = false;
};

// rozgrywki and laczny are the seconds of modes 0 and 1.
OdczytZegara OdczytajZegar(int tryb, int rozgrywki, int laczny, GodzinaDnia teraz);

// The mode sign, the digits and the colon. An unknown mode shows nothing.
void RysujZegar(Plotno& p, const OdczytZegara& z);
// The hours as text, when there are any.
void RysujGodzinyZegara(Plotno& p, const OdczytZegara& z);

}  // namespace tarsel
