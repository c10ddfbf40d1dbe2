// The move history: a bounded list of cell changes with a cursor.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "board/model.h"

namespace tarsel {

enum TypRuchu : int {
  RuchCyfry = 1,    // Plansza[x][y], values "0".."9"
  RuchNotatek = 2,  // Notatki[x][y], whole note strings
};

struct Ruch {
  int typ = RuchCyfry;
  int x = 0;
  int y = 0;
  std::string stare;
  std::string nowe;
};

// "type(x,y)old/new", e.g. "1(3,4)0/7".
std::string TekstRuchu(const Ruch& r);

// Result of one undo or redo step.
struct KrokHistorii {
  bool dalej = false;        // more steps can be taken in the same direction
  bool zastosowano = false;  // a change was applied to the board
  Pole pole;                 // the changed cell, when one was applied
};

class Historia {
 public:
  static constexpr std::size_t Limit = 1000;

  // Records a change the caller made to (x, y); an unchanged value is not
  // stored. Drops the redo tail and, past the limit, the oldest entry.
  void ZapiszRuch(int typ, int x, int y, const std::string& stare, const std::string& nowe);
  KrokHistorii CofnijRuch(Model& m);
  KrokHistorii PowtorzRuch(Model& m);
  void WyczyscHistorie();

  std::size_t PozycjaHistorii() const { return pozycja_; }
  const std::deque<Ruch>& Wpisy() const { return wpisy_; }

 private:
  static void Zastosuj(Model& m, const Ruch& r, const std::string& wartosc);

  std::deque<Ruch> wpisy_;
  std::size_t pozycja_ = 0;
};

}  // namespace tarsel
