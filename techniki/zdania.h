// What a step says: one sentence per technique (per variant of the
// colouring), all in one table, with the cells, houses and digits of the
// step put in.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "techniki/krok.h"
#include "techniki/nazwy_pol.h"

namespace tarsel {

struct WzorZdania {
  Technika technika;
  int odmiana;
  std::string_view nazwa;   // the technique's Polish name
  std::string_view szablon; // the sentence, with {pole}, {cyfra}, {wzor} and the like to fill in
};

// The table, easiest technique first.
std::span<const WzorZdania> WzorceZdan();

// "Ukryta para", "X-Wing", ...
std::string_view PolskaNazwa(Technika t);

// Every form of "cyfra" in t as the same form of "litera" ("cyfry" as
// "litery", "cyfr" as "liter"), for a player who plays with letters.
std::string Literami(std::string t);

// The sentence of a step taken from position `przed`; with letters the
// digits are named by their letters ("litera C" for "cyfra 3").
std::string Zdanie(const KrokRozwiazania& k, const Stan& przed, const NazwyPol& nazwy, bool litery = false);

}  // namespace tarsel
