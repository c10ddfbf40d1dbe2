/*
 * Builds one text row per saved game that the game collects, and opens the chosen one. Wybierz
 * passes the opening to OpuscPlansze as a follow-up. The game opens, and the window is asked to
 * close, only once leaving the board is allowed.
 */
#include "dialogs/lista_zapisanych.h"

#include "board/rodzaje.h"
#include "game/teksty.h"

namespace tarsel {

std::string WierszZapisu(const WpisZapisu& wpis) {
  return "typ " + std::string(NazwaRodzaju(wpis.rodzaj)) + " - poziom " + std::string(NazwaTrudnosci(wpis.trudnosc)) +
         " - nr " + std::to_string(wpis.nr_planszy);
}

ListaZapisanych::ListaZapisanych(Gra& gra) : gra_(gra), lista_(std::make_unique<ListaZapisow>()) {}

void ListaZapisanych::Otworz() {
  wiersze_.clear();
  zaznaczony_ = -1;
  iloscZapisow_ = gra_.ZbierzListeZapisow(*lista_);
  for (int i = 0; i < iloscZapisow_; ++i) wiersze_.push_back(WierszZapisu(Zapis(i)));
  if (iloscZapisow_ > 0) zaznaczony_ = 0;
}

void ListaZapisanych::ZaznaczWiersz(int wiersz) {
  if (wiersz >= 0 && wiersz < iloscZapisow_) zaznaczony_ = wiersz;
}

// Cancelled: the dialog stays, the game on the board as it was.
void ListaZapisanych::Wybierz() {
  if (zaznaczony_ < 0 || zaznaczony_ >= iloscZapisow_) return;
  // The saved entry is copied when the row is picked, so the follow-up opens that game whenever it
  // runs.
  gra_.OpuscPlansze(teksty::NowaGraBezZapisu, [this, zapis = Zapis(zaznaczony_)] {
    gra_.OtworzZapis(zapis);
    doZamkniecia_ = true;
  });
}

}  // namespace tarsel
