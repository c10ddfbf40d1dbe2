// The techniques on the shape of a kind: its peer graph and the rater.
#pragma once

#include "board/model.h"
#include "ksztalty/ksztalty.h"
#include "techniki/graf.h"
#include "techniki/ocena.h"

namespace tarsel {

class Silnik {
 public:
  explicit Silnik(int rodzaj) : ksztalt_(Ksztalt(rodzaj)), graf_(ksztalt_), ocena_(graf_) {}
  Silnik(const Silnik&) = delete;

  const Model& Ksztalt() const { return ksztalt_; }
  const Graf& graf() const { return graf_; }
  const Ocena& ocena() const { return ocena_; }

 private:
  static Model Ksztalt(int rodzaj) {
    Model m;
    UstawKsztalt(m, rodzaj);
    return m;
  }

  Model ksztalt_;
  Graf graf_;
  Ocena ocena_;
};

}  // namespace tarsel
