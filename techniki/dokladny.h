// The exact solver: singles, then a depth-first search on the cell with the
// fewest candidates. It counts solutions up to a limit and fills random
// complete grids.
#pragma once

#include <random>

#include "techniki/stan.h"

namespace tarsel {

class Dokladny {
 public:
  explicit Dokladny(const Graf& g) : g_(g) {}

  // Solutions of the givens, counted up to limit; the first one found is
  // written to rozwiazanie when it is given. With a work limit (search
  // nodes) the count may stop short: Przerwano() tells.
  int Policz(const Cyfrowka& dane, int limit, Cyfrowka* rozwiazanie = nullptr, long praca = -1);
  bool Przerwano() const { return praca_ < 0; }

  // A random complete grid; false when none was found within the work limit.
  bool Wypelnij(std::mt19937& los, Cyfrowka& siatka);

 private:
  void Szukaj(const Stan& s);

  const Graf& g_;
  int limit_ = 0;
  int znalezione_ = 0;
  long praca_ = 0;
  std::mt19937* los_ = nullptr;
  Cyfrowka* pierwsze_ = nullptr;
};

}  // namespace tarsel
