// What every start does about the updates before it: an update cut short
// (the game killed, a power cut) is finished or undone from its plan on disk
// so that the game folder holds one whole version, and whatever an update
// left behind goes. Once the game is up, a new version's first start is
// confirmed and the player is told once what happened.
#pragma once

#include <filesystem>
#include <string>

#include "data/rozmowa.h"
#include "online/kroki_aktualizacji.h"

namespace tarsel {

enum class PoprzedniaAktualizacja {
  Brak,               // nothing to say
  Dokonczona,         // the new version stands
  Wycofana,           // the old version stands again
  DoPotwierdzenia,    // this is the new version's first start
  UruchomPoprzednia,  // undone under the new program: the old one must start instead
  NieWycofana,        // neither could be reached: the game must be reinstalled
};

// A leftover note: an update undone under the new program, to be told by the
// old one.
inline constexpr const char* NotaWycofania = ".aktualizacja-wycofana";

// At every start, with the data folder's lock held and before anything reads
// the program folder. folder: the program folder; program: the program's
// file name. Removes the work folder once it is done with, "sud.cab" and its
// temporary files, and old work folders. On UruchomPoprzednia the caller
// starts the program again and ends; on NieWycofana it says so
// (ZakonczAktualizacje) and ends.
PoprzedniaAktualizacja NaprawAktualizacje(const std::filesystem::path& folder, const std::string& program,
                                          const KrokiAktualizacji& kroki = {});

// Once the game is up: confirms the new version's first start, then tells
// the player once what became of the update.
void ZakonczAktualizacje(PoprzedniaAktualizacja poprzednia, const std::filesystem::path& folder,
                         const std::string& program, Rozmowa& rozmowa);

}  // namespace tarsel
