// Every key and key combination the main window answers: its name as the
// key table of the help shows it, the Qt key codes it stands for, when and
// where it acts and what it does. The keyboard handlers find a key's action
// here, so this list and the keys the game answers are one.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tarsel {

// When a key acts: as it goes down, through the character it types, or as
// it comes up.
enum class Chwila : std::uint8_t { Wcisniecie, Znak, Zwolnienie };

// Whether the key acts with Ctrl held, without it, or either way.
enum class Ctrl : std::uint8_t { Bez, Z, Obojetnie };

// The screens a key acts on, as bits.
inline constexpr std::uint8_t NaWyborze = 1;
inline constexpr std::uint8_t NaPlanszy = 2;
inline constexpr std::uint8_t NaObu = NaWyborze | NaPlanszy;

enum class Dzialanie : std::uint8_t {
  Ruch,   // a move request for the frame (argument: Kierunek)
  Lista,  // a list request for the frame, cleared on release (argument: ZadanieListy)
  // A value request on release (argument: the value of a range's first
  // key); with Ctrl held the frame turns it into a note. The ...Litery ones
  // only while the player's symbols are letters.
  Wartosc,
  WartoscLitery,
  Notatka,
  NotatkaLitery,
  // Held letters: every character typed while the key is down repeats the
  // command.
  Cofnij,
  Powtorz,
  Zapisz,
  Pauza,
  OknoPaska,  // argument: OknoPaska
  MenuGry,
  ZwinMenu,
  Zamknij,
  OdNowa,
  NowaGra,
  Wczytaj,
  Znaki,    // the player's symbols a step on (argument: +1 or -1)
  Poziom,   // the kind's difficulty a step on (argument: +1 or -1)
  Graj,     // the board selected in the list
  Rodzaj,   // argument: the kind of a range's first key
  Drukuj,
  Podpowiedzi,
  Konflikty,
  Uruchom,  // the player's kind and list again, and the display mode
  Wyjasnij, // the next logical step explained
};

// Qt::Key codes od..doK; an unused range has doK < od.
struct ZakresKlawiszy {
  int od = 0;
  int doK = -1;
};

struct KlawiszGry {
  std::string_view nazwa;  // as the key table of the help names it
  std::array<ZakresKlawiszy, 4> klawisze;
  Chwila chwila;
  Ctrl ctrl;
  std::uint8_t ekrany;  // where it acts
  Dzialanie dzialanie;
  int argument = 0;
  bool bezAlt = false;  // with Alt the key belongs to the window manager

  bool Ma(int kod) const;
  // argument + the key's place in its range: the value or the kind a key of
  // the entry stands for.
  int Wartosc(int kod) const;
  bool PasujeCtrl(bool ctrl) const { return this->ctrl == Ctrl::Obojetnie || (this->ctrl == Ctrl::Z) == ctrl; }
};

// The whole list, in the order of the key table of the help.
std::span<const KlawiszGry> KlawiszeGry();

// The first entry of the key at the moment that fulfils warunek.
template <typename Warunek>
const KlawiszGry* ZnajdzKlawisz(Chwila chwila, int kod, Warunek warunek) {
  for (const KlawiszGry& k : KlawiszeGry())
    if (k.chwila == chwila && k.Ma(kod) && warunek(k)) return &k;
  return nullptr;
}

// The Qt::Key code of a typed character as the list holds it: printable
// ASCII as itself with letters in upper case, a carriage return as Return;
// 0 for any other character.
int KodZnaku(char32_t znak);

// Whether the action is one of the held letters.
bool Trzymana(Dzialanie d);

}  // namespace tarsel
