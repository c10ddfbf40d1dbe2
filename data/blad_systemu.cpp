/*
 * Turns a std::error_code into a short Polish message for the player. Errno values known to the
 * switch get fixed words, and any other value gets its number. TekstBiezacegoBledu feeds errno
 * into the same path.
 */
#include "data/blad_systemu.h"

#include <cerrno>

namespace tarsel {

std::string TekstBleduSystemu(const std::error_code& blad) {
  if (!blad) return "nieznany błąd";
  // Codes of both categories are compared against the same errno constants; a code of any other
  // category goes straight to the numbered text.
  if (blad.category() == std::generic_category() || blad.category() == std::system_category()) {
    switch (blad.value()) {
      case EACCES:
      case EPERM: return "brak uprawnień";
      case ENOENT: return "brak pliku lub folderu";
      case ENOSPC:
      case EDQUOT: return "brak miejsca na dysku";
      case EROFS: return "dysk tylko do odczytu";
      case EEXIST: return "plik już istnieje";
      case ENOTDIR: return "część ścieżki nie jest folderem";
      case EISDIR: return "w tym miejscu jest folder";
      case ENAMETOOLONG: return "zbyt długa ścieżka";
      case EIO: return "błąd wejścia-wyjścia dysku";
      case EBUSY: return "plik jest zajęty";
      case EXDEV: return "nie można przenieść pliku na inny dysk";
      case EMFILE:
      case ENFILE: return "zbyt wiele otwartych plików";
      default: break;
    }
  }
  return "błąd systemu nr " + std::to_string(blad.value());
}

std::string TekstBiezacegoBledu() {
  // errno is copied once before anything else runs, since later calls may overwrite it.
  const int e = errno;
  return e == 0 ? "nieznany błąd" : TekstBleduSystemu(std::error_code(e, std::generic_category()));
}

}  // namespace tarsel
