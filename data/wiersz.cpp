/*
 * Splits and joins the dot-separated tokens of a row element and converts between tokens and
 * integer cell values, where an empty token and 0 stand for each other.
 */
#include "data/wiersz.h"

#include "data/liczby.h"

namespace tarsel {

Wiersz PodzielWiersz(std::string_view tekst) {
  Wiersz pola;
  for (int y = 0; y < Bok - 1; ++y) {
    const auto kropka = tekst.find('.');
    if (kropka == std::string_view::npos) continue;
    pola[y] = tekst.substr(0, kropka);
    tekst.remove_prefix(kropka + 1);
  }
  pola[Bok - 1] = tekst;
  return pola;
}

std::string PolaczWiersz(const Wiersz& pola) {
  std::string tekst;
  for (int y = 0; y < Bok; ++y) {
    if (y > 0) tekst += '.';
    tekst += pola[y];
  }
  return tekst;
}

int WartoscPola(std::string_view token) { return token.empty() ? 0 : CzytajCalkowita(token); }

// Paired with WartoscPola: 0 gives "", and "" reads back as 0.
std::string TekstPola(int n) { return n == 0 ? std::string() : TekstCalkowitej(n); }

std::string NazwaWiersza(int x) { return "X_" + TekstCalkowitej(x); }

}  // namespace tarsel
