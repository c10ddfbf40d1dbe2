// A main window on the fixture boards, started as the game starts it: the
// boards in <folder>/program, the data in <folder>/dane with one player.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "board/solver.h"
#include "data/foldery.h"
#include "data/rozmowa.h"
#include "ui/glowna.h"
#include "ui/lista_obrazow.h"

namespace tarsel::testy {

inline const ZestawObrazow& ObrazyGry() {
  static const ZestawObrazow obrazy = ZestawObrazow::Wczytaj(TARSEL_GAME_DIR);
  return obrazy;
}

// The fixture boards into <folder>/program/Plansza.
inline void KopiujPlansze(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "program");
  std::filesystem::copy(std::filesystem::path(TARSEL_PLANSZE_TESTOWE) / "Plansza", folder / "program" / "Plansza");
}

// A new main window, with the player "Ola" when the player file has none;
// przedPokazaniem runs before it is first shown.
inline std::unique_ptr<TGlowna> NoweOknoGry(const std::filesystem::path& folder, Rozmowa& rozmowa,
                                            const std::function<void(TGlowna&)>& przedPokazaniem = {}) {
  const Foldery foldery = UstalFoldery(folder / "program", folder / "dane");
  std::filesystem::create_directories(foldery.Danych);
  auto glowna = std::make_unique<TGlowna>(foldery, rozmowa, ObrazyGry(), 3);
  PlikGraczy& g = glowna->gra().gracze();
  g.NaprawPlikGraczy(g.OtworzPlikGraczy());
  if (g.IloscGraczy() == 0) g.DodajGracza("Ola");
  g.ZapiszPlikGraczy();
  glowna->UruchomGre();
  if (przedPokazaniem) przedPokazaniem(*glowna);
  glowna->Pokaz();
  return glowna;
}

// The solution of the open board, solved from its givens.
inline Warstwa<int> RozwiazanieGry(const Gra& gra) {
  auto kopia = std::make_unique<Model>(gra.model());
  Solver s(*kopia);
  s.Rodzaj = gra.stan().Rodzaj;
  s.RozwiazOdStalych();
  return kopia->Rozwiazanie;
}

}  // namespace tarsel::testy
