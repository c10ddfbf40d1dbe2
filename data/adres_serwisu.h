// The base address of the game's web services and the addresses built on
// it. One setting, settings.ini [Serwis] Adres, serves every online call; an
// address the game may not use falls back to the project's own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarsel {

inline constexpr std::string_view DomyslnyAdresSerwisu = "https://tarsel-sudoku.pl/";

// An address the game may fetch: https with a host, or plain http to the
// loopback host (a local test service); never with user information.
bool AdresDozwolony(std::string_view adres);

// The base when it is an allowed address without query or fragment, ending
// in '/'; empty text for anything else.
std::string SprawdzonyAdresSerwisu(std::string_view adres);

// [Serwis] Adres of the user's settings, checked; the default when missing
// or not usable.
std::string WczytajAdresSerwisu(const std::filesystem::path& folderDanych);

// The page about the project's other programs, opened in the browser.
std::string AdresStronyProgramow(std::string_view baza);

// The update service's query: the program's version text, then the fixed
// keys, in this order.
std::string AdresZapytaniaAktualizacji(std::string_view baza, std::string_view wersja);

// The news service's query and the news page.
std::string AdresZapytaniaWiadomosci(std::string_view baza);
std::string AdresStronyWiadomosci(std::string_view baza);

}  // namespace tarsel
