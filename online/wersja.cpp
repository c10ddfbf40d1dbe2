/*
 * Decides whether an announced version is newer than the program's fixed one by splitting both at
 * dots and comparing field by field. CzyNowsza trims the announced text, Pola splits it,
 * Dziesietna checks that a field holds only digits, and Porownaj orders digit strings without
 * converting them, so fields too long for any integer type still compare correctly.
 */
#include "online/wersja.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tarsel {

namespace {

std::string_view Przytnij(std::string_view t) {
  // Every byte up to the space character counts as blank, so tabs, CR and LF around the text are
  // removed too.
  const auto pusty = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!t.empty() && pusty(t.front())) t.remove_prefix(1);
  while (!t.empty() && pusty(t.back())) t.remove_suffix(1);
  return t;
}

std::vector<std::string_view> Pola(std::string_view t) {
  std::vector<std::string_view> pola;
  while (true) {
    const auto kropka = t.find('.');
    const std::string_view pole = t.substr(0, kropka);
    // Empty fields are dropped, so "1..2" and "1.2." both split into "1" and "2".
    if (!pole.empty()) pola.push_back(pole);
    if (kropka == std::string_view::npos) return pola;
    t.remove_prefix(kropka + 1);
  }
}

bool Dziesietna(std::string_view pole) {
  return std::all_of(pole.begin(), pole.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// <0, 0, >0 as a is less than, equal to or greater than b (decimal digits).
int Porownaj(std::string_view a, std::string_view b) {
  const auto bezZer = [](std::string_view t) {
    while (t.size() > 1 && t.front() == '0') t.remove_prefix(1);
    return t;
  };
  a = bezZer(a);
  b = bezZer(b);
  // Once leading zeros are gone, the longer digit string is the larger number: "10" against "9"
  // gives 1 by length, where plain text order would put "10" first.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

}  // namespace

bool CzyNowsza(std::string_view wersja, std::string_view stala) {
  const auto nowe = Pola(Przytnij(wersja));
  const auto stare = Pola(stala);
  for (std::size_t i = 0; i < nowe.size() && i < stare.size(); ++i) {
    if (!Dziesietna(nowe[i]) || !Dziesietna(stare[i])) return false;
    const int r = Porownaj(nowe[i], stare[i]);
    if (r != 0) return r > 0;
  }
  return false;
}

}  // namespace tarsel
