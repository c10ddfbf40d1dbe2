// The base address of the game's web services and the pages built on it.
// One setting, settings.ini [Serwis] Adres, serves every online call; an
// address the game may not use falls back to the project's own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarsel {

inline constexpr std::string_view DomyslnyAdresSerwisu = "https://tarsel-sudoku.pl/";

// The base when it is an https address with a host, or plain http to the
// loopback host (a local test service), ending in '/'; nullopt-like empty
// text for anything else.
std::string SprawdzonyAdresSerwisu(std::string_view adres);

// [Serwis] Adres of the user's settings, checked; the default when missing
// or not usable.
std::string WczytajAdresSerwisu(const std::filesystem::path& folderDanych);

// The page about the project's other programs, opened in the browser.
std::string AdresStronyProgramow(std::string_view baza);

}  // namespace tarsel
