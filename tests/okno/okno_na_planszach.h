// A main window on the fixture boards, started as the game starts it: the
// boards in <folder>/program, the data in <folder>/dane with one player.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "board/generator_losowy.h"
#include "data/foldery.h"
#include "data/rozmowa.h"
#include "game/zegar.h"
#include "plansze_gry.h"
#include "ui/glowna.h"
#include "ui/klawisze_systemu.h"
#include "ui/lista_obrazow.h"

namespace tarsel::testy {

inline const ZestawObrazow& ObrazyGry() {
  static const ZestawObrazow obrazy = ZestawObrazow::Wczytaj(TARSEL_GAME_DIR);
  return obrazy;
}

// The keyboard as the system holds it, set by the test.
struct KlawiszeTestowe : KlawiszeSystemu {
  Qt::KeyboardModifiers wSystemie = Qt::NoModifier;
  Qt::KeyboardModifiers Modyfikatory() const override { return wSystemie; }
};

// The ports a test window runs on: the system's clock, a fixed seed, the
// keyboard the test sets.
struct PortyOkna {
  ZegarSystemowy zegar;
  GeneratorZZiarnem los{3};
  KlawiszeTestowe klawisze;
};

// A new main window, with the player "Ola" when the player file has none;
// przedPokazaniem runs before it is first shown.
inline std::unique_ptr<TGlowna> NoweOknoGry(const std::filesystem::path& folder, Rozmowa& rozmowa, PortyOkna& porty,
                                            const std::function<void(TGlowna&)>& przedPokazaniem = {}) {
  const Foldery foldery = UstalFoldery(folder / "program", folder / "dane");
  std::filesystem::create_directories(foldery.Danych);
  auto glowna = std::make_unique<TGlowna>(foldery, rozmowa, ObrazyGry(), porty.zegar, porty.los, porty.klawisze);
  PlikGraczy& g = glowna->gra().gracze();
  g.NaprawPlikGraczy(g.OtworzPlikGraczy());
  if (g.IloscGraczy() == 0) g.DodajGracza("Ola");
  g.ZapiszPlikGraczy();
  glowna->UruchomGre();
  if (przedPokazaniem) przedPokazaniem(*glowna);
  glowna->Pokaz();
  return glowna;
}

}  // namespace tarsel::testy
