// The port through which the game talks to the player: the game's message
// box with a sign and its yes/cancel question box. Texts are UTF-8.
#pragma once

#include <string>

namespace tarsel {

inline constexpr int ZnakBrak = 0;
inline constexpr int ZnakSukces = 1;
inline constexpr int ZnakBlad = 2;

class Rozmowa {
 public:
  virtual ~Rozmowa() = default;

  // Shows tekst with the sign znak (ZnakBrak, ZnakSukces or ZnakBlad).
  virtual void PokazKomunikat(const std::string& tekst, int znak) = 0;

  // A message about the board on the screen: while it is up, the board
  // shows no selection (the main window marks it). Elsewhere it is shown as
  // any message.
  virtual void PokazKomunikatNadPlansza(const std::string& tekst, int znak) { PokazKomunikat(tekst, znak); }

  // Asks tekst; true for yes, false for cancel.
  virtual bool Pytanie(const std::string& tekst) = 0;
};

// For runs without a player (benchmarks, screenshots): shows nothing and
// answers every question yes.
class RozmowaBezGracza : public Rozmowa {
 public:
  void PokazKomunikat(const std::string&, int) override {}
  bool Pytanie(const std::string&) override { return true; }
};

}  // namespace tarsel
