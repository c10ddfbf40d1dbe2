// The game's two folders: the program folder (installed, read-only data)
// and the user data folder (everything the game writes).
#pragma once

#include <filesystem>

namespace tarsel {

struct Foldery {
  std::filesystem::path Programu;  // the folder of the running executable
  std::filesystem::path Danych;    // <local application data>/Tarsel SUDOKU
};

}  // namespace tarsel
