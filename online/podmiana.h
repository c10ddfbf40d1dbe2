// Puts an unpacked new version into the game folder so that every step can
// be undone: the running program's backup is a second name of its file,
// each file goes into place by one rename over the old one (whose own
// second name is kept aside), and a failure puts everything back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "formaty/archiwum_zip.h"

namespace tarsel {

class Podmiana {
 public:
  // folder: the game folder; nowe: the unpacked entries; stare: an empty
  // folder for the replaced files. All three on one file system.
  Podmiana(std::filesystem::path folder, std::filesystem::path nowe, std::filesystem::path stare);

  // The backup of the running program (a file at the top of the game
  // folder): its path with "_bcp" appended,
  // replacing an older backup. false when it cannot be made.
  bool ZrobKopieProgramu(const std::filesystem::path& program);

  // Moves the entries into place, folders first made where missing; a link
  // or a file where a folder belongs, or a folder where a file belongs,
  // fails. false at the first failure: then Wycofaj.
  bool Przenies(const std::vector<WpisArchiwum>& wpisy);

  // Undoes Przenies in reverse order and restores the program from its
  // backup: the game folder is as before. false when something could not be
  // put back.
  bool Wycofaj();

  static std::filesystem::path SciezkaKopii(const std::filesystem::path& program);

 private:
  struct Zmiana {
    std::filesystem::path cel;
    std::filesystem::path stary;  // the old file's kept name; empty when there was none
  };
  bool Folder(const std::filesystem::path& sciezka);
  bool Plik(const std::string& sciezka);

  std::filesystem::path folder_, nowe_, stare_;
  std::filesystem::path program_, kopia_;
  std::vector<Zmiana> zmiany_;
  std::vector<std::filesystem::path> utworzone_;
};

}  // namespace tarsel
