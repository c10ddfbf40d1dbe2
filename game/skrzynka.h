// The outbox: what the game has to say, in the order it said it. A game
// operation never opens a window itself: it leaves its messages and its
// questions here, and the window shows them once the event or the frame
// tick that ran the operation has returned. A question carries its
// follow-up, the operation that runs when the player answers yes; what the
// follow-up says is shown right after the question, before the rest.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "data/rozmowa.h"

namespace tarsel {

class Skrzynka {
 public:
  struct Wpis {
    std::string tekst;
    int znak = ZnakBrak;  // a message's sign
    bool pytanie = false;
    std::function<void()> naTak;  // a question's follow-up
    bool nadPlansza = false;      // a message about the board (Rozmowa::PokazKomunikatNadPlansza)
  };

  void Powiedz(std::string tekst, int znak, bool nadPlansza = false);
  void Zapytaj(std::string tekst, std::function<void()> naTak);

  bool Pusta() const { return wpisy_.empty(); }
  const std::deque<Wpis>& Wpisy() const { return wpisy_; }
  // Whether a delivery is under way (a box of it is up).
  bool Doreczana() const { return doreczana_; }

  // Shows every entry through rozmowa, first in first shown; a yes runs the
  // question's follow-up. A data error the follow-up throws is told as a
  // message, next. A delivery started while one is under way returns at
  // once: the one under way shows what was added.
  void Dorecz(Rozmowa& rozmowa);

 private:
  std::deque<Wpis> wpisy_;
  bool doreczana_ = false;
};

// A Rozmowa that puts the messages of the layers below the game into the
// outbox. They never ask: a question there is a programming error
// (std::logic_error).
class RozmowaDoSkrzynki : public Rozmowa {
 public:
  explicit RozmowaDoSkrzynki(Skrzynka& skrzynka) : skrzynka_(skrzynka) {}
  void PokazKomunikat(const std::string& tekst, int znak) override { skrzynka_.Powiedz(tekst, znak); }
  bool Pytanie(const std::string& tekst) override;

 private:
  Skrzynka& skrzynka_;
};

}  // namespace tarsel
