// A Rozmowa that records what the game shows and answers questions from a
// script; an unscripted question fails the test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/rozmowa.h"

struct RozmowaNagrywajaca : tarsel::Rozmowa {
  struct Komunikat {
    std::string tekst;
    int znak;
    bool operator==(const Komunikat&) const = default;
    friend void PrintTo(const Komunikat& k, std::ostream* os) {
      *os << "{\"" << k.tekst << "\", znak " << k.znak << "}";
    }
  };

  std::vector<Komunikat> komunikaty;
  std::vector<std::string> pytania;
  std::deque<bool> odpowiedzi;
  // Runs while a message is up, as the box's own event loop would.
  std::function<void(const Komunikat&)> wPudelku;

  void PokazKomunikat(const std::string& tekst, int znak) override {
    komunikaty.push_back({tekst, znak});
    if (wPudelku) wPudelku({tekst, znak});
  }

  bool Pytanie(const std::string& tekst) override {
    pytania.push_back(tekst);
    if (odpowiedzi.empty()) {
      ADD_FAILURE() << "unexpected question: " << tekst;
      return false;
    }
    const bool odpowiedz = odpowiedzi.front();
    odpowiedzi.pop_front();
    return odpowiedz;
  }
};
