// The two screens as a screen reader sees them: a tree of controls, each
// described from the state whenever it is asked for. A control is known by
// a key that stays the same while it is on the screen, so that the reader
// can follow it from frame to frame.
#pragma once

#include <QAccessible>
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "game/gra.h"
#include "game/regiony.h"
#include "ui/godzina_dnia.h"
#include "ui/stan_okna.h"

namespace tarsel {

enum class Wezel : std::uint8_t {
  Okno,           // the main window, the root
  PasekMenu,      // the menu bar
  PozycjaPaska,   // i: its entry 0..5 (help, game, players, options, other games, news)
  MenuGry,        // the open game menu
  WierszMenuGry,  // i: its row 1..6
  // The selection screen.
  Rodzaje,
  Rodzaj,  // i: kind 1..10
  Trudnosci,
  Trudnosc,  // i: difficulty 0..2
  ListaPlansz,
  WierszListy,  // i: list position
  Filtry,
  Filtr,  // i: 0..3, los_proby .. los_zapisy
  Losuj,
  Graj,
  GrajZapisana,
  Statystyki,
  Statystyka,  // i: line 0..8 of the panel
  // The board screen.
  Plansza,         // the table of cells
  Pole,            // i: x * Bok + y
  PrzyciskPanelu,  // i: a Region of the right-hand panel
  Zegar,
  TrybZegara,  // i: wyswietl_czas 0..2
  Etykieta,    // i: 0 difficulty, 1 board number, 2 the game's state
  Wyjasnienie, // the explanation's band, while one is shown
};

struct Klucz {
  Wezel wezel = Wezel::Okno;
  int i = 0;
  auto operator<=>(const Klucz&) const = default;
};

constexpr Klucz KluczPola(Pole p) { return {Wezel::Pole, p.x * Bok + p.y}; }
constexpr Pole PoleKlucza(Klucz k) { return {k.i / Bok, k.i % Bok}; }

// What the screens are made of at a moment: the state, and the time of day
// the clock shows in its third mode.
struct WidokCzytnika {
  const Gra& gra;
  const StanOkna& okno;
  GodzinaDnia teraz;
};

// One control as the reader is told of it. The area is in surface pixels,
// inclusive; empty for the groups.
struct Kontrolka {
  QAccessible::Role rola = QAccessible::NoRole;
  std::string nazwa;
  std::string opis;
  QAccessible::State stan;
  Prostokat obszar{0, -1, 0, -1};
  bool MaObszar() const { return obszar.x2 >= obszar.x1 && obszar.y2 >= obszar.y1; }
};

// The children of a control now, in reading order.
std::vector<Klucz> Dzieci(const WidokCzytnika& w, Klucz k);
// The control a key's control lies in (the window for the window itself).
Klucz Rodzic(Klucz k);
// Whether the control is on the screen now.
bool NaEkranie(const WidokCzytnika& w, Klucz k);
Kontrolka Opisz(const WidokCzytnika& w, Klucz k);
// The control that has the keyboard: the selected cell, the selected row of
// the board list, or the table or list itself when nothing is selected.
Klucz Skupienie(const WidokCzytnika& w);

// The table of cells: rows and columns up to the last live cell.
struct RozmiarTabeli {
  int wiersze = 0, kolumny = 0;
};
RozmiarTabeli Tabela(const Model& m);

}  // namespace tarsel
