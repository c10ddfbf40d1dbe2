// Candidates of a position on a peer graph, with the two singles that every
// solver of the boardgen starts from.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "techniki/graf.h"

namespace tarsel {

// Digits of a board by cell number, 0 = empty.
using Cyfrowka = std::vector<std::uint8_t>;

// The digits of m by cell number of g; anything but 1 to 9 is empty.
Cyfrowka DaneZModelu(const Graf& g, const Model& m);

inline int Ile(Cyfry c) {
  int n = 0;
  for (; c; c &= static_cast<Cyfry>(c - 1)) ++n;
  return n;
}
inline int Najmniejsza(Cyfry c) {
  int d = 0;
  while (!(c & (1u << d))) ++d;
  return d;
}

class Stan {
 public:
  static constexpr int Najwiecej = Bok * Bok;

  // All candidates open, then the digits placed; false on a contradiction.
  bool Ustaw(const Graf& g, const Cyfrowka& cyfry);

  // Places d in cell c and takes it from the peers; false on a contradiction.
  bool Przypisz(int c, int d);
  // Takes digits from a cell's candidates; false when none is left.
  bool Usun(int c, Cyfry cyfry);

  // Naked singles, then hidden singles in the houses, until neither places
  // anything; false on a contradiction.
  bool Propaguj();

  // The candidates of a house's cells (a placed digit counts as its cell's
  // only candidate): every digit among them, and those of one cell only.
  struct CyfryDomu {
    Cyfry wszystkie = 0, jedyne = 0;
  };
  CyfryDomu Dom(const std::array<int, 9>& dom) const {
    Cyfry raz = 0, wiecej = 0;
    for (int c : dom) {
      wiecej |= raz & kand_[c];
      raz |= kand_[c];
    }
    return {raz, static_cast<Cyfry>(raz & ~wiecej)};
  }

  const Graf& graf() const { return *g_; }
  Cyfry Kandydaci(int c) const { return kand_[c]; }
  int Wartosc(int c) const { return wartosc_[c]; }
  int Wolne() const { return wolne_; }
  bool UzytoUkrytego() const { return ukryty_; }
  Cyfrowka Wartosci() const { return Cyfrowka(wartosc_.begin(), wartosc_.begin() + g_->Pola()); }

 private:
  const Graf* g_ = nullptr;
  std::array<tarsel::Cyfry, Najwiecej> kand_{};
  std::array<std::uint8_t, Najwiecej> wartosc_{};
  // Open cells that came down to one candidate since the last Propaguj.
  std::array<std::int16_t, Najwiecej> pojedyncze_{};
  int ilePojedynczych_ = 0;
  int wolne_ = 0;
  bool ukryty_ = false;
};

}  // namespace tarsel
