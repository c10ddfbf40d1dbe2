// Starting play with the active player: the player's kind, its list at the
// player's difficulty, the menu entries.
#include "board/rodzaje.h"
#include "data/lista_zapisow.h"
#include "game/gra.h"
#include "game/raport_bledu.h"

namespace tarsel {

bool Gra::CzySaZapisaneGry() {
  PlikListyZapisow plik;
  const bool sa = plik.CzySaZapisaneGry(foldery_, IDGracza());
  PowiedzOOdlozonych(plik.WezOdlozone());
  return sa;
}

int Gra::ZbierzListeZapisow(ListaZapisow& lista) {
  PlikListyZapisow plik;
  const int ile = plik.ZbierzListeZapisow(foldery_, IDGracza(), lista);
  PowiedzOOdlozonych(plik.WezOdlozone());
  return ile;
}

void Gra::UruchomGre(bool zapisyPozniej) {
  const int rodzaj = Gracz().ost_rodz_sud;
  stan_.Rodzaj = rodzaj >= 1 && rodzaj <= LiczbaRodzajow ? rodzaj : 1;
  // A kind whose files cannot be used is reported and shows an empty list;
  // the player can choose another kind.
  RaportBledu(skrzynka_, [&] { ZaladujPlikZSudoku(); });
  stan_.MenuOdNowa = true;
  stan_.MenuNowa = true;
  stan_.MenuWczytaj = false;
  zapisyDoSprawdzenia_ = zapisyPozniej;
  if (!zapisyPozniej) SzukajZapisow();
  stan_.MenuZapisz = true;
  stan_.MenuDrukuj = true;
}

void Gra::SzukajZapisow() {
  RaportBledu(skrzynka_, [&] { stan_.MenuWczytaj = CzySaZapisaneGry(); });
}

void Gra::SprawdzOdlozoneZapisy() {
  if (!zapisyDoSprawdzenia_) return;
  zapisyDoSprawdzenia_ = false;
  SzukajZapisow();
}

}  // namespace tarsel
