// Data files moved aside before a new file took their place, and what the
// player is told about them. Nothing that held a player's data is deleted:
// a file that cannot be read is kept under a new name beside the new one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/rozmowa.h"

namespace tarsel {

struct OdlozonyPlik {
  std::filesystem::path plik;      // where it was
  std::filesystem::path odlozony;  // where it is kept now
  std::string powod;               // why it was moved
  bool poprawiony = false;         // a copy with the unreadable values emptied took its place
};

using Odlozone = std::vector<OdlozonyPlik>;

// Why a file that does not parse was moved.
inline constexpr const char* PowodNieXml = "plik nie jest poprawnym dokumentem XML.";

// The message about the files moved aside in one repair (the first one was
// unreadable, the others went with it; each is kept beside where it was);
// empty when none.
std::string TekstOdlozenia(const Odlozone& pliki);

// Tells the player about the files moved aside, with the error sign; nothing
// when there are none.
void PowiedzOOdlozonych(Rozmowa& rozmowa, const Odlozone& pliki);

}  // namespace tarsel
