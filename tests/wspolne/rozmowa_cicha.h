// A Rozmowa that fails the test when the game would talk to the player.
#pragma once

#include <gtest/gtest.h>

#include "data/rozmowa.h"

namespace tarsel {

class RozmowaCicha : public Rozmowa {
 public:
  void PokazKomunikat(const std::string& tekst, int) override { ADD_FAILURE() << tekst; }
  bool Pytanie(const std::string& tekst) override {
    ADD_FAILURE() << tekst;
    return false;
  }
};

}  // namespace tarsel
