// The fixture board files copied into a test's folder, and the solution of
// the board in play.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "board/solver.h"
#include "game/gra.h"

// The folder holding the fixture Plansza/: the game tests' TARSEL_FIXTURES,
// unless a test target of another folder points it there.
#ifndef TARSEL_PLANSZE_TESTOWE
#define TARSEL_PLANSZE_TESTOWE TARSEL_FIXTURES
#endif

namespace tarsel::testy {

// The fixture boards into <folder>/program/Plansza.
inline void KopiujPlansze(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "program");
  std::filesystem::copy(std::filesystem::path(TARSEL_PLANSZE_TESTOWE) / "Plansza", folder / "program" / "Plansza");
}

// The solution of the open board, solved from its givens.
inline Warstwa<int> RozwiazanieGry(const Gra& gra) {
  auto kopia = std::make_unique<Model>(gra.model());
  Solver s(*kopia);
  s.Rodzaj = gra.stan().Rodzaj;
  s.RozwiazOdStalych();
  EXPECT_FALSE(s.Przerwij);
  return kopia->Rozwiazanie;
}

}  // namespace tarsel::testy
