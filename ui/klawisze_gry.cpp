/*
 * Holds the constant table of every key entry and the helpers that test a key code against an
 * entry. Each entry has up to four key-code ranges, the moment it acts, its Ctrl rule, its
 * screens, its action and an int argument. Lookups walk KlawiszeGry and take the first matching
 * entry in table order, so the order decides between entries of one key. KodZnaku maps typed
 * characters into the same key codes, so character entries match like key entries.
 */
#include "ui/klawisze_gry.h"

#include <QtCore/qnamespace.h>

#include "ui/polecenia_okna.h"
#include "ui/stan_okna.h"

namespace tarsel {

namespace {

using Z = ZakresKlawiszy;
using C = Chwila;
using D = Dzialanie;

// A range of one key: Key_F2 gives {Key_F2, Key_F2}.
constexpr Z Jeden(int kod) { return {kod, kod}; }

// The enum's value as an entry's int argument; the handlers cast it back.
constexpr int Arg(Kierunek k) { return static_cast<int>(k); }
constexpr int Arg(ZadanieListy z) { return static_cast<int>(z); }
constexpr int Arg(OknoPaska o) { return static_cast<int>(o); }

// Unfilled range slots default to {0, -1} and match nothing. One key may have several entries told
// apart by moment, Ctrl or screen: a press of Key_N is OdNowa without Ctrl and NowaGra with it,
// and '.' steps the difficulty on the selection screen but the symbols on the board.
constexpr KlawiszGry TabelaKlawiszy[] = {
    // The selection screen (the arrows up and down also on the board).
    {"Strzałka w górę", {Jeden(Qt::Key_Up)}, C::Wcisniecie, Ctrl::Obojetnie, NaObu, D::Ruch, Arg(Kierunek::Gora)},
    {"Strzałka w dół", {Jeden(Qt::Key_Down)}, C::Wcisniecie, Ctrl::Obojetnie, NaObu, D::Ruch, Arg(Kierunek::Dol)},
    {"Page Up", {Jeden(Qt::Key_PageUp)}, C::Wcisniecie, Ctrl::Obojetnie, NaWyborze, D::Lista,
     Arg(ZadanieListy::StronaWGore)},
    {"Page Down", {Jeden(Qt::Key_PageDown)}, C::Wcisniecie, Ctrl::Obojetnie, NaWyborze, D::Lista,
     Arg(ZadanieListy::StronaWDol)},
    {"Home", {Jeden(Qt::Key_Home)}, C::Wcisniecie, Ctrl::Obojetnie, NaWyborze, D::Lista, Arg(ZadanieListy::Poczatek)},
    {"End", {Jeden(Qt::Key_End)}, C::Wcisniecie, Ctrl::Obojetnie, NaWyborze, D::Lista, Arg(ZadanieListy::Koniec)},
    {"Enter", {Jeden(Qt::Key_Return), Jeden(Qt::Key_Enter)}, C::Znak, Ctrl::Obojetnie, NaWyborze, D::Graj},
    // Ctrl+M types a carriage return, as Enter does.
    {"Ctrl+M", {Jeden(Qt::Key_M)}, C::Znak, Ctrl::Z, NaWyborze, D::Graj},
    {"0–9", {Z{Qt::Key_0, Qt::Key_9}}, C::Znak, Ctrl::Obojetnie, NaWyborze, D::Rodzaj, 1},
    {". lub >", {Jeden(Qt::Key_Period), Jeden(Qt::Key_Greater)}, C::Znak, Ctrl::Obojetnie, NaWyborze, D::Poziom, 1},
    {", lub <", {Jeden(Qt::Key_Comma), Jeden(Qt::Key_Less)}, C::Znak, Ctrl::Obojetnie, NaWyborze, D::Poziom, -1},
    // The board screen.
    {"Strzałka w lewo", {Jeden(Qt::Key_Left)}, C::Wcisniecie, Ctrl::Obojetnie, NaPlanszy, D::Ruch,
     Arg(Kierunek::Lewo)},
    {"Strzałka w prawo", {Jeden(Qt::Key_Right)}, C::Wcisniecie, Ctrl::Obojetnie, NaPlanszy, D::Ruch,
     Arg(Kierunek::Prawo)},
    {"1–9", {Z{Qt::Key_1, Qt::Key_9}}, C::Zwolnienie, Ctrl::Bez, NaPlanszy, D::Wartosc, 1},
    {"0, Delete, Backspace, Spacja",
     {Jeden(Qt::Key_0), Jeden(Qt::Key_Delete), Jeden(Qt::Key_Backspace), Jeden(Qt::Key_Space)},
     C::Zwolnienie,
     Ctrl::Bez,
     NaPlanszy,
     D::Wartosc,
     0},
    {"A–I", {Z{Qt::Key_A, Qt::Key_I}}, C::Zwolnienie, Ctrl::Bez, NaPlanszy, D::WartoscLitery, 1},
    {"Ctrl+1–9", {Z{Qt::Key_1, Qt::Key_9}}, C::Zwolnienie, Ctrl::Z, NaPlanszy, D::Notatka, 1},
    {"Ctrl+0, Ctrl+Delete, Ctrl+Backspace, Ctrl+Spacja",
     {Jeden(Qt::Key_0), Jeden(Qt::Key_Delete), Jeden(Qt::Key_Backspace), Jeden(Qt::Key_Space)},
     C::Zwolnienie,
     Ctrl::Z,
     NaPlanszy,
     D::Notatka,
     0},
    {"Ctrl+A–I", {Z{Qt::Key_A, Qt::Key_I}}, C::Zwolnienie, Ctrl::Z, NaPlanszy, D::NotatkaLitery, 1},
    {". lub >", {Jeden(Qt::Key_Period), Jeden(Qt::Key_Greater)}, C::Znak, Ctrl::Obojetnie, NaPlanszy, D::Znaki, 1},
    {", lub <", {Jeden(Qt::Key_Comma), Jeden(Qt::Key_Less)}, C::Znak, Ctrl::Obojetnie, NaPlanszy, D::Znaki, -1},
    {"H", {Jeden(Qt::Key_H)}, C::Znak, Ctrl::Bez, NaPlanszy, D::Podpowiedzi},
    {"K", {Jeden(Qt::Key_K)}, C::Znak, Ctrl::Bez, NaPlanszy, D::Konflikty},
    {"W", {Jeden(Qt::Key_W)}, C::Znak, Ctrl::Bez, NaPlanszy, D::Wyjasnij},
    {"Ctrl+Z", {Jeden(Qt::Key_Z)}, C::Wcisniecie, Ctrl::Z, NaPlanszy, D::Cofnij},
    {"Ctrl+Y", {Jeden(Qt::Key_Y)}, C::Wcisniecie, Ctrl::Z, NaPlanszy, D::Powtorz},
    {"Ctrl+S", {Jeden(Qt::Key_S)}, C::Wcisniecie, Ctrl::Z, NaPlanszy, D::Zapisz},
    {"Ctrl+O", {Jeden(Qt::Key_O)}, C::Wcisniecie, Ctrl::Z, NaPlanszy, D::Wczytaj},
    {"P", {Jeden(Qt::Key_P)}, C::Wcisniecie, Ctrl::Obojetnie, NaPlanszy, D::Pauza},
    {"N", {Jeden(Qt::Key_N)}, C::Wcisniecie, Ctrl::Bez, NaPlanszy, D::OdNowa},
    {"Ctrl+N", {Jeden(Qt::Key_N)}, C::Wcisniecie, Ctrl::Z, NaPlanszy, D::NowaGra},
    {"D", {Jeden(Qt::Key_D)}, C::Znak, Ctrl::Bez, NaPlanszy, D::Drukuj},
    {"F2", {Jeden(Qt::Key_F2)}, C::Wcisniecie, Ctrl::Obojetnie, NaPlanszy, D::MenuGry},
    {"Esc", {Jeden(Qt::Key_Escape)}, C::Wcisniecie, Ctrl::Obojetnie, NaPlanszy, D::ZwinMenu},
    // Both screens.
    {"F1", {Jeden(Qt::Key_F1)}, C::Wcisniecie, Ctrl::Obojetnie, NaObu, D::OknoPaska, Arg(OknoPaska::Pomoc)},
    {"F3", {Jeden(Qt::Key_F3)}, C::Wcisniecie, Ctrl::Obojetnie, NaObu, D::OknoPaska, Arg(OknoPaska::Gracze)},
    {"F4", {Jeden(Qt::Key_F4)}, C::Wcisniecie, Ctrl::Obojetnie, NaObu, D::OknoPaska, Arg(OknoPaska::Ustawienia),
     true},
    {"F5", {Jeden(Qt::Key_F5)}, C::Wcisniecie, Ctrl::Obojetnie, NaObu, D::OknoPaska, Arg(OknoPaska::Tajemnice)},
    {"F6", {Jeden(Qt::Key_F6)}, C::Wcisniecie, Ctrl::Obojetnie, NaObu, D::OknoPaska, Arg(OknoPaska::Komunikat)},
    {"F10", {Jeden(Qt::Key_F10)}, C::Wcisniecie, Ctrl::Obojetnie, NaObu, D::Zamknij},
    {"Z", {Jeden(Qt::Key_Z)}, C::Znak, Ctrl::Bez, NaObu, D::Uruchom},
};

}  // namespace

// A code matches when it lies in any used range; an unused range, with doK below od, never holds a
// code.
bool KlawiszGry::Ma(int kod) const {
  for (const ZakresKlawiszy& z : klawisze)
    if (z.od <= kod && kod <= z.doK) return true;
  return false;
}

int KlawiszGry::Wartosc(int kod) const {
  for (const ZakresKlawiszy& z : klawisze)
    if (z.od <= kod && kod <= z.doK) return argument + kod - z.od;
  return argument;
}

// The span covers the whole table, so ZnajdzKlawisz sees the entries in declaration order.
std::span<const KlawiszGry> KlawiszeGry() { return TabelaKlawiszy; }

int KodZnaku(char32_t znak) {
  // The carriage return, which Enter and Ctrl+M type, becomes Key_Return and so matches the Enter
  // entry.
  if (znak == U'\r') return Qt::Key_Return;
  // Lower-case letters become upper case, since Qt's letter key codes are the upper-case ASCII
  // codes: 'h' gives Key_H.
  if (znak >= U'a' && znak <= U'z') return static_cast<int>(znak - U'a') + Qt::Key_A;
  // Other printable ASCII is its own key code: '.' is Key_Period and '0' is Key_0.
  if (znak >= U' ' && znak <= U'~') return static_cast<int>(znak);
  // Control characters and non-ASCII give 0, which no used range holds.
  return 0;
}

// The four actions whose key can be held to repeat: Ctrl+Z, Ctrl+Y, Ctrl+S and P.
bool Trzymana(Dzialanie d) {
  return d == Dzialanie::Cofnij || d == Dzialanie::Powtorz || d == Dzialanie::Zapisz || d == Dzialanie::Pauza;
}

}  // namespace tarsel
