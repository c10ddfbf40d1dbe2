#include "data/liczby.h"

#include <charconv>
#include <system_error>

#include "data/blad.h"

namespace tarsel {

namespace {

// from_chars takes exactly the form above: '-' but no '+', no spaces.
std::from_chars_result Czytaj(std::string_view tekst, int& wynik) {
  return std::from_chars(tekst.data(), tekst.data() + tekst.size(), wynik);
}

}  // namespace

bool JestCalkowita(std::string_view tekst) {
  int wynik = 0;
  const auto [p, ec] = Czytaj(tekst, wynik);
  return ec == std::errc() && p == tekst.data() + tekst.size();
}

int CzytajCalkowita(std::string_view tekst) {
  int wynik = 0;
  const char* koniec = tekst.data() + tekst.size();
  const auto [p, ec] = Czytaj(tekst, wynik);
  if (ec == std::errc() && p == koniec) return wynik;
  // A long text is quoted by its beginning only.
  constexpr std::size_t Cytat = 40;
  const std::string cytat =
      "'" + std::string(tekst.substr(0, Cytat)) + (tekst.size() > Cytat ? "…'" : "'");
  if (ec == std::errc::result_out_of_range && p == koniec)
    throw BladDanych(cytat + " przekracza zakres liczby całkowitej.");
  throw BladDanych(cytat + " nie jest poprawną liczbą całkowitą.");
}

std::string TekstCalkowitej(int n) { return std::to_string(n); }

}  // namespace tarsel
