// The next logical step on the board in play: the board's peer graph and
// rater, its solution, and the position the explanation has reached (the
// player's digits, then each step shown and taken).
#pragma once

#include <optional>
#include <vector>

#include "board/model.h"
#include "game/wyjasnienie.h"
#include "techniki/krok.h"
#include "techniki/nazwy_pol.h"

namespace tarsel {

class Nauczyciel {
 public:
  // The board of m: its structure and givens (the player's digits aside).
  // A new board needs a new teacher.
  explicit Nauczyciel(const Model& m);
  Nauczyciel(const Nauczyciel&) = delete;
  Nauczyciel& operator=(const Nauczyciel&) = delete;

  // The player's entries that differ from the solution, in board order.
  std::vector<Pole> Bledne(const Model& m) const;

  // The position becomes the player's digits; false when they contradict.
  bool Zacznij(const Model& m);
  // The step from the position, kept as the one shown; none when the board
  // is finished or needs more than the techniques.
  const std::optional<KrokRozwiazania>& Nastepny();
  const std::optional<KrokRozwiazania>& Pokazany() const { return pokazany_; }
  // The step shown taken on the position.
  void WykonajPokazany();

  // What the board shows for the step shown; with letters the digits are
  // named by their letters.
  Wyjasnienie Opis(bool litery) const;
  // For the wrong entries.
  static Wyjasnienie OpisBledow(const std::vector<Pole>& bledne, bool litery);

  Pole PoleKomorki(int c) const { return graf_.pola[static_cast<std::size_t>(c)]; }

 private:
  Graf graf_;
  Ocena ocena_;
  NazwyPol nazwy_;
  Cyfrowka rozwiazanie_;
  Stan stan_;
  std::optional<KrokRozwiazania> pokazany_;
};

}  // namespace tarsel
