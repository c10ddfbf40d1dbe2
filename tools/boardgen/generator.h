// One board of a kind and difficulty from a seed: a random complete grid,
// then givens taken away in random order while the rater still finishes the
// board with the techniques of the difficulty (an ŁATWY board keeps a
// friendly number of givens); kept only when the rater gives the difficulty
// wanted, the exact solver finds exactly one solution and the game's own
// solver solves it from the givens.
#pragma once

#include <cstdint>

#include "board/model.h"
#include "techniki/dokladny.h"
#include "techniki/ocena.h"

namespace tarsel {

struct Wygenerowana {
  int trudnosc = 0;
  Technika technika = Technika::Pojedynczy;
  std::uint32_t ziarno = 0;
  Cyfrowka dane;         // givens by cell number
  Cyfrowka rozwiazanie;
};

// The fewest givens of an ŁATWY board on `pol` live cells: 30 of 81, the
// same share on the larger kinds.
inline int NajmniejDanychLatwej(int pol) { return (pol * 30 + 80) / 81; }

// The hardest technique a board of the difficulty may need.
Technika NajwyzejDlaTrudnosci(int trudnosc);

// Seed of board `indeks` (from 0) of a difficulty in the file of a kind;
// `powtorka` counts the boards refused as duplicates of earlier ones.
std::uint32_t ZiarnoPlanszy(std::uint32_t bazowe, int rodzaj, int trudnosc, int indeks, int powtorka = 0);

class Generator {
 public:
  explicit Generator(int rodzaj);

  Wygenerowana Generuj(int trudnosc, std::uint32_t ziarno);

  // The game's solver, from the givens alone, ends without giving up and
  // with this solution.
  bool GraRozwiazuje(const Cyfrowka& dane, const Cyfrowka& rozwiazanie) const;

  int Rodzaj() const { return rodzaj_; }
  const Model& Ksztalt() const { return ksztalt_; }
  const Graf& graf() const { return graf_; }
  Dokladny& dokladny() { return dokladny_; }
  Ocena& ocena() { return ocena_; }

 private:
  int rodzaj_;
  Model ksztalt_;
  Graf graf_;
  Dokladny dokladny_;
  Ocena ocena_;
};

// The givens of a board as layers of the model (Plansza and Stale).
void WpiszDoModelu(const Graf& g, const Cyfrowka& dane, Model& m);

}  // namespace tarsel
