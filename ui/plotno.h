// The canvas port: everything the game shows is drawn through it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarsel {

// The thirteen image lists; list L is read from Dane/source<L + 1>.dxg.
enum class Lista {
  Drewno_menu,
  DrewnoWyborGry,
  Drewno_kolory,
  Drewno_dodatki,
  Drewno_trio,
  Drewno_double,
  Drewno,
  drewno_literki_standard,
  drewno_literki_double,
  drewno_literki_trio,
  drewno_kolory_standard,
  drewno_kolory_double,
  drewno_kolory_trio,
};
inline constexpr int LiczbaList = 13;

struct Kolor {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Kolor&) const = default;
};

struct Czcionka {
  int punkty = 10;
  bool pogrubiona = false;
  bool operator==(const Czcionka&) const = default;
};

class Plotno {
 public:
  virtual ~Plotno() = default;
  // False while the surface cannot be drawn on.
  virtual bool Gotowe() const = 0;
  // Image i of list l with its top-left corner at (x, y).
  virtual void Obraz(Lista l, int i, int x, int y) = 0;
  // UTF-8 text with its top-left corner at (x, y), transparent background.
  virtual void Tekst(int x, int y, std::string_view tekst, Czcionka czcionka, Kolor kolor) = 0;
  virtual int SzerokoscTekstu(std::string_view tekst, Czcionka czcionka) = 0;
  // Unfilled rectangle from (x1, y1) to (x2, y2), right and bottom excluded.
  virtual void Prostokat(int x1, int y1, int x2, int y2, Kolor pioro) = 0;
};

}  // namespace tarsel
