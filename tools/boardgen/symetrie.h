// Boards that are the same up to the symmetries of the kind: the turns and
// reflections of the shape that keep its peer graph, and any renaming of the
// digits.
#pragma once

#include <string>
#include <vector>

#include "techniki/stan.h"

namespace tarsel {

class Symetrie {
 public:
  explicit Symetrie(const Graf& g);

  // Cell permutations, the identity first: obraz[i] is where cell i goes.
  const std::vector<std::vector<int>>& Obrazy() const { return obrazy_; }

  // The same text for two boards exactly when one is the other moved by a
  // symmetry and with its digits renamed.
  std::string Klucz(const Cyfrowka& dane) const;

 private:
  std::vector<std::vector<int>> obrazy_;
};

}  // namespace tarsel
