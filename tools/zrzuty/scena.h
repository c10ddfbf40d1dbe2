// A game for a screenshot: the main window over a fresh data folder with one
// player, drawn headless, and the helpers that cut and scale its pictures.
#pragma once

#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "board/generator_losowy.h"
#include "data/rozmowa.h"
#include "game/zegar.h"
#include "ui/glowna.h"
#include "ui/klawisze_systemu.h"
#include "ui/lista_obrazow.h"

namespace tarsel::zrzuty {

class Scena {
 public:
  // gra: the program folder; the player "Zofia" plays. Every question is
  // answered yes.
  Scena(const std::filesystem::path& gra, const ZestawObrazow& obrazy);

  Gra& gra() { return glowna_->gra(); }
  TGlowna& glowna() { return *glowna_; }

  // Board nr of the kind opened, the first empty cells in reading order
  // filled with the solution (all of them finish the board).
  void Otworz(int rodzaj, int nr, int wpisanych);
  // The first empty cell in reading order.
  Pole Puste();
  // A digit clashing with a peer's, on the first empty cell.
  void Konflikt();
  void Notatki(std::initializer_list<int> cyfry);

  // Frames run, then the surface.
  QImage Klatki(int ile = 2);

 private:
  QTemporaryDir dane_;
  RozmowaBezGracza rozmowa_;
  ZegarSystemowy zegar_;
  GeneratorZZiarnem los_{2026};
  BezKlawiszy klawisze_;
  std::unique_ptr<TGlowna> glowna_;
};

// The squares of the live cells of the open board in rows 0..doWiersza,
// with a margin.
QRect ObszarPlanszy(const Gra& gra, int margines, int doWiersza = Bok - 1);

// At most szerokosc pixels wide, scaled smoothly; narrower pictures stay.
QImage Pomniejsz(const QImage& obraz, int szerokosc);

}  // namespace tarsel::zrzuty
