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

void ListaZapisanych::Wybierz() {
  if (zaznaczony_ < 0 || zaznaczony_ >= iloscZapisow_) return;
  // Cancelled: the dialog stays, the game on the board as it was.
  if (!gra_.OpuscPlansze(teksty::NowaGraBezZapisu)) return;
  const WpisZapisu e = Zapis(zaznaczony_);
  // The difficulty first: loading the kind builds its list at the player's
  // difficulty of that kind.
  gra_.Gracz().sud_trudnosc[static_cast<std::size_t>(e.rodzaj)] = e.trudnosc;
  gra_.WybierzRodzaj(e.rodzaj);
  StanGry& s = gra_.stan();
  const int nr = gra_.PozycjaPlanszy(e.nr_planszy);
  if (nr >= 0) s.IDGry = nr;
  s.PoczatekListy = s.IDGry;
  gra_.UstawNaPozycji(s.IDGry);
  gra_.OtworzZapisanaGre(s.IDGry);
  doZamkniecia_ = true;
}

}  // namespace tarsel
