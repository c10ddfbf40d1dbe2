// The boxes over the main window: the program's Rozmowa, with the window's
// OknoDialogu held while a question or a message about the board is up (the
// frames drawn behind it leave the selection frame out). The game's outbox
// and the windows of the other parts talk through it.
#pragma once

#include <string>

#include "data/rozmowa.h"
#include "ui/stan_okna.h"

namespace tarsel {

class RozmowaNadOknem : public Rozmowa {
 public:
  RozmowaNadOknem(Rozmowa& rozmowa, StanOkna& okno) : rozmowa_(rozmowa), okno_(okno) {}

  void PokazKomunikat(const std::string& tekst, int znak) override { rozmowa_.PokazKomunikat(tekst, znak); }
  void PokazKomunikatNadPlansza(const std::string& tekst, int znak) override {
    const OtwartePudelko pudelko(okno_);
    rozmowa_.PokazKomunikatNadPlansza(tekst, znak);
  }
  bool Pytanie(const std::string& tekst) override {
    const OtwartePudelko pudelko(okno_);
    return rozmowa_.Pytanie(tekst);
  }

 private:
  Rozmowa& rozmowa_;
  StanOkna& okno_;
};

}  // namespace tarsel
