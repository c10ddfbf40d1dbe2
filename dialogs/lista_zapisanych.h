// What the saved games dialog decides, without widgets: one row per saved
// game of the active player over all kinds, the selected row, and opening
// the chosen game, which switches the game to its kind and difficulty and
// puts the saved position on the board.
//
// Data errors throw BladDanych; the operation stops where it was.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/lista_zapisow.h"
#include "game/gra.h"

namespace tarsel {

// "typ <kind> - poziom <difficulty> - nr <board number>"; a kind or
// difficulty outside the name tables gives an empty name.
std::string WierszZapisu(const WpisZapisu& wpis);

class ListaZapisanych {
 public:
  explicit ListaZapisanych(Gra& gra);

  // Opening: the player's saved games listed, the first row selected.
  void Otworz();

  void ZaznaczWiersz(int wiersz);
  // Opens the selected game and asks the window to close; nothing with an
  // empty list. Moves not saved on the board are asked about first, as for
  // a new game (through the game's outbox): the game opens on yes.
  void Wybierz();

  const std::vector<std::string>& Wiersze() const { return wiersze_; }
  int Zaznaczony() const { return zaznaczony_; }
  int IloscZapisow() const { return iloscZapisow_; }
  // The saved game of a row.
  const WpisZapisu& Zapis(int wiersz) const { return (*lista_)[static_cast<std::size_t>(wiersz)]; }
  bool DoZamkniecia() const { return doZamkniecia_; }

 private:
  Gra& gra_;
  std::unique_ptr<ListaZapisow> lista_;
  int iloscZapisow_ = 0;
  std::vector<std::string> wiersze_;
  int zaznaczony_ = -1;
  bool doZamkniecia_ = false;
};

}  // namespace tarsel
