// The value of a key of a desktop entry (or of any "klucz=wartosc" text):
// the first line that sets it, empty when none does.
#pragma once

#include <string>

inline std::string KluczWpisu(const std::string& wpis, const std::string& klucz) {
  const std::string szukane = klucz + "=";
  for (std::size_t poczatek = 0; poczatek < wpis.size();) {
    std::size_t koniec = wpis.find('\n', poczatek);
    if (koniec == std::string::npos) koniec = wpis.size();
    if (wpis.compare(poczatek, szukane.size(), szukane) == 0)
      return wpis.substr(poczatek + szukane.size(), koniec - poczatek - szukane.size());
    poczatek = koniec + 1;
  }
  return {};
}
