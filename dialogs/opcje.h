// What the options dialog decides, without widgets. Every choice is a pair
// of images at one place: the unmarked one (file <nazwa>_a) takes the
// clicks, the marked one (<nazwa>_b) lies over it and shows while the
// choice is on. The marks start from the active player's record and the
// update switch; storing writes them back (the player file is written
// later, by the game).
#pragma once

#include <array>

#include "dialogs/pary_opcji.h"
#include "game/gra.h"

namespace tarsel {

class Opcje {
 public:
  explicit Opcje(Gra& gra);

  // Marks from the player's record and FlagaAktualizacji.
  void Ustaw();

  // A click on pair i: the unmarked image of a one-of choice marks it and
  // unmarks the rest of its group; a skip option turns on or off (its
  // marked image takes the click that turns it off). Marked one-of images
  // and the full-screen pair do not react.
  void Kliknij(int i);

  // Whether the marked image of pair i shows.
  bool Zaznaczona(int i) const { return zaznaczone_[static_cast<std::size_t>(i)]; }
  // Whether the full-screen pair shows at all.
  static bool Widoczna(int i) { return ParyOpcji[static_cast<std::size_t>(i)].grupa != GrupaOpcji::PelnyEkran; }

  // Whether the marks differ from the stored values.
  bool zmieniono_opcje() const;
  // Stores the marks: the player's record (full screen off), the current
  // board's statistics record, and FlagaAktualizacji as CzyPobieraj in
  // settings.ini. BladDanych when the statistics cannot be written (the
  // rest is stored).
  void zapisz_zmiany();

  // The closing rule: when the marks differ, asks (through the game's
  // outbox) whether to store them; the yes stores them. Closing is always
  // allowed.
  void Zamknij();

 private:
  // The value of the marked pair of a one-of group, -1 for none.
  int Wybrana(GrupaOpcji g) const;
  void Zaznacz(GrupaOpcji g, int wartosc);
  bool Pomija(int k) const;

  Gra& gra_;
  std::array<bool, ParyOpcji.size()> zaznaczone_{};
};

}  // namespace tarsel
