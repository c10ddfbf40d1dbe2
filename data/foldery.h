// The game's two folders: the program folder (installed, read-only data)
// and the user data folder (everything the game writes), fixed once at start.
#pragma once

#include <filesystem>

#include "data/rozmowa.h"

namespace tarsel {

struct Foldery {
  std::filesystem::path Programu;  // the folder of the running executable
  std::filesystem::path Danych;    // <local application data>/Tarsel SUDOKU
};

// Programu := folderProgramu, Danych := lokalneDane/"Tarsel SUDOKU", with
// trailing separators dropped, so there is exactly one between the parts.
Foldery UstalFoldery(const std::filesystem::path& folderProgramu, const std::filesystem::path& lokalneDane);

// Creates the user data folder (one level; a failure shows at the first
// write into it) and moves the player file of an older installation in:
// when Programu/Dane/dane.xml exists and Danych/Dane/dane.xml does not, it
// is copied there, and the old file stays. A failed copy is told to the
// player with the paths to copy by hand; start-up carries on either way.
void PrzygotujFolderDanych(const Foldery& foldery, Rozmowa& rozmowa);

}  // namespace tarsel
