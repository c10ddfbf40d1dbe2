// What a technique found: the pattern of one of its instances, as the
// explanation of a step names it. A technique given a Sluchacz reports every
// instance that took a candidate away, right after taking it.
#pragma once

#include <vector>

#include "techniki/graf.h"
#include "techniki/technika.h"

namespace tarsel {

struct Wzor {
  Technika technika = Technika::Pojedynczy;
  int odmiana = 0;         // colouring: 0 a cell sees both colours, 1 a colour sees itself
  Cyfry cyfry = 0;         // the digits of the pattern
  std::vector<int> pola;   // its cells, in the order the explanation names them
  std::vector<int> pola2;  // a second group: the other colour, the W-Wing's bridge
  std::vector<int> domy;   // its houses: of a single or a subset, the base lines, ...
  std::vector<int> domy2;  // the houses that lose the digits: the cover lines, ...
  bool operator==(const Wzor&) const = default;
};

class Sluchacz {
 public:
  virtual ~Sluchacz() = default;
  // An instance has just changed the position; false stops the technique.
  virtual bool Znaleziono(const Wzor& w) = 0;
};

}  // namespace tarsel
