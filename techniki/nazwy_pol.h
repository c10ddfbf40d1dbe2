// Cells and houses named as the help pages name them: rows and columns are
// counted from 1 from the board's top-left corner, a cell is "(row,column)",
// and on a board of several grids a row or a column is one grid's and says
// which ("w wierszu 4 lewego górnego diagramu").
#pragma once

#include <string>
#include <vector>

#include "techniki/graf.h"

namespace tarsel {

class NazwyPol {
 public:
  explicit NazwyPol(const Graf& g);

  // "(4,2)".
  std::string Nazwa(int c) const;
  // "(4,2) i (4,6)", "(1,1), (1,2) i (1,3)", in reading order.
  std::string Nazwy(std::vector<int> pola) const;
  // Where in a house, with the preposition: "w wierszu 4", "w kolumnie 7
  // środkowego diagramu", "w kwadracie (wiersze 4–6, kolumny 1–3)", "na
  // przekątnej od lewego górnego narożnika".
  std::string Dom(int h) const;
  // Several houses: lines of one direction and grid together ("w wierszach
  // 2 i 6"), the others one by one.
  std::string Domy(const std::vector<int>& domy) const;

 private:
  struct Ramka {
    int x1 = 99, y1 = 99, x2 = -1, y2 = -1;
    void Dodaj(tarsel::Pole p);
  };
  Ramka RamkaDomu(int h) const;
  // " lewego górnego diagramu" on a board of several grids, else nothing.
  std::string Diagram(int h) const;

  const Graf& g_;
  Ramka plansza_;
  std::vector<std::pair<int, Ramka>> siatki_;  // grid digit and its cells' frame
};

// "3", "3 i 7", "1, 2 i 4".
std::string Wyliczenie(const std::vector<std::string>& czesci);
// A digit as the player sees it: itself, or with letters its letter (1 A .. 9 I).
std::string Symbol(int cyfra, bool litery = false);
std::string ListaCyfr(Cyfry cyfry, bool litery = false);

}  // namespace tarsel
