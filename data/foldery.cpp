/*
 * Fixes the program folder and the user data folder, and at start moves an older installation's
 * player file into the user folder. UstalFoldery trims both paths. PrzygotujFolderDanych creates
 * the data folder and copies dane.xml through Skopiuj. Skopiuj reads the whole source first and
 * writes the copy only while the target is still absent.
 */
#include "data/foldery.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "data/blad.h"
#include "data/zapis.h"

namespace tarsel {

namespace fs = std::filesystem;

namespace {

fs::path BezSeparatoraNaKoncu(fs::path p) {
  while (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
  return p;
}

// The folder's path with a separator at the end, as the player reads it.
std::string ZSeparatorem(const fs::path& folder) { return (folder / "").string(); }

// Copies whole or not at all, never over an existing file.
bool Skopiuj(const fs::path& z, const fs::path& do_) {
  std::ifstream wejscie(z, std::ios::binary);
  const std::string tresc{std::istreambuf_iterator<char>(wejscie), std::istreambuf_iterator<char>()};
  std::error_code ec;
  // A failed read, an existing target, or an error while checking for one each refuse the copy
  // rather than risk overwriting.
  if (!wejscie || fs::exists(do_, ec) || ec) return false;
  try {
    ZapiszAtomowo(do_, tresc);
  } catch (const BladDanych&) {
    return false;
  }
  return true;
}

}  // namespace

Foldery UstalFoldery(const fs::path& folderProgramu, const fs::path& lokalneDane) {
  return {BezSeparatoraNaKoncu(folderProgramu), BezSeparatoraNaKoncu(lokalneDane) / "Tarsel SUDOKU"};
}

void PrzygotujFolderDanych(const Foldery& foldery, Rozmowa& rozmowa) {
  std::error_code ec;
  // The error is ignored on purpose: a folder that cannot be made shows up at the first write into
  // it.
  fs::create_directory(foldery.Danych, ec);

  const fs::path stary = foldery.Programu / "Dane" / "dane.xml";
  const fs::path nowy = foldery.Danych / "Dane" / "dane.xml";
  // The copy runs only when the old file exists and the new one does not, so a player file already
  // in the user folder is never replaced.
  if (!fs::is_regular_file(stary, ec) || fs::is_regular_file(nowy, ec)) return;
  fs::create_directory(nowy.parent_path(), ec);
  if (Skopiuj(stary, nowy)) return;
  rozmowa.PokazKomunikat(
      "Nieudana próba skopiowania dotychczasowych danych do folderu użytkownika.\r\n\r\n"
      "Aby odzyskać dane skopiuj ręcznie plik: \r\n" +
          stary.string() + "\r\n\r\n" + "do lokalizacji:" + "\r\n" + ZSeparatorem(foldery.Danych) + "Dane",
      ZnakBrak);
}

}  // namespace tarsel
