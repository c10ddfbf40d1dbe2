// Peer groups of a board, precomputed from its membership codes.
//
// Two cells are peers exactly when they meet in some group:
//   column group (x, g)  cells of column x whose Kwadrat holds digit g
//   row group    (y, g)  cells of row y whose Kwadrat holds digit g
//   region group (k, s)  cells with Kwadrat == k whose Strefa holds digit s
//   extra group  (k, e)  cells with Kwadrat == k whose StrefaDod holds digit e
// This is the peer rule of the model, dead cells included as the solver's
// scans include them, so one group table serves every kind.
#pragma once

#include <cstdint>
#include <vector>

#include "board/model.h"

namespace tarsel {

class Struktura {
 public:
  // Rebuilds the tables when the codes of m differ from the last ones.
  void Aktualizuj(const Model& m);

  static int Indeks(int x, int y) { return x * Bok + y; }

  // Groups of a cell, as indices into the group table.
  const std::uint16_t* GrupyPoczatek(int pole) const { return grupy_.data() + od_[pole]; }
  const std::uint16_t* GrupyKoniec(int pole) const { return grupy_.data() + od_[pole + 1]; }
  int LiczbaGrup() const { return liczbaGrup_; }

  // Cells of a group, in board order.
  const std::uint16_t* CzlonkowiePoczatek(int grupa) const { return czlonkowie_.data() + odGrupy_[grupa]; }
  const std::uint16_t* CzlonkowieKoniec(int grupa) const { return czlonkowie_.data() + odGrupy_[grupa + 1]; }

  // Other cells sharing a column or a row within a common grid.
  const std::vector<std::uint16_t>& SasiedziWLinii(int pole) const { return linia_[pole]; }

  // Digits of the cell's Kwadrat code as a bit set over 0..9 (CyfryKodu).
  std::uint16_t CyfryKwadratu(int pole) const { return cyfryKwadratu_[pole]; }

 private:
  void Zbuduj(const Model& m);

  bool zbudowana_ = false;
  Warstwa<int> kwadrat_{}, strefa_{}, strefaDod_{};
  int liczbaGrup_ = 0;
  std::vector<std::uint16_t> grupy_;  // group ids of every cell, cell after cell
  std::vector<int> od_;               // start of each cell's ids in grupy_
  std::vector<std::vector<std::uint16_t>> linia_;
  std::vector<std::uint16_t> cyfryKwadratu_;
  std::vector<std::uint16_t> czlonkowie_;  // cells of every group, group after group
  std::vector<int> odGrupy_;               // start of each group's cells in czlonkowie_
};

}  // namespace tarsel
