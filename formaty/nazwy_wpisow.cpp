/*
 * Checks an archive entry's name before unpacking. Names that are empty, longer than 1024 bytes,
 * absolute, or that hold a backslash, colon or control character are refused. One trailing slash
 * is taken off as the folder mark. Each slash-separated component is then checked.
 */
#include "formaty/nazwy_wpisow.h"

#include <algorithm>

namespace tarsel {

namespace {

constexpr std::size_t NajdluzszaNazwa = 1024;
constexpr std::size_t NajdluzszySkladnik = 255;

}  // namespace

std::optional<NazwaWpisu> BezpiecznaNazwa(std::string_view nazwa) {
  if (nazwa.empty() || nazwa.size() > NajdluzszaNazwa || nazwa.front() == '/') return std::nullopt;
  if (std::any_of(nazwa.begin(), nazwa.end(),
                  [](char c) { return c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
    return std::nullopt;
  NazwaWpisu wynik;
  // Only one slash is stripped: "a//" leaves "a/", whose empty last component is refused.
  if (nazwa.back() == '/') {
    wynik.folder = true;
    nazwa.remove_suffix(1);
  }
  std::string_view reszta = nazwa;
  while (true) {
    const auto ukosnik = reszta.find('/');
    const std::string_view skladnik = reszta.substr(0, ukosnik);
    if (skladnik.empty() || skladnik == "." || skladnik == ".." || skladnik.size() > NajdluzszySkladnik)
      return std::nullopt;
    if (ukosnik == std::string_view::npos) break;
    reszta.remove_prefix(ukosnik + 1);
  }
  wynik.sciezka = std::string(nazwa);
  return wynik;
}

}  // namespace tarsel
