// The browser port: an address opened in the user's browser (a link of the
// help or the news page, the page about the other programs). Whether it
// opened is not looked at. The program wires the system's browser; a test
// records the addresses.
#pragma once

#include <string>

namespace tarsel {

class Przegladarka {
 public:
  virtual ~Przegladarka() = default;
  virtual void Otworz(const std::string& adres) = 0;
};

// For runs without a player (screenshots): opens nothing.
class BezPrzegladarki : public Przegladarka {
 public:
  void Otworz(const std::string&) override {}
};

}  // namespace tarsel
