// The board list of the selection screen: kind, difficulty, the selected
// board and its entries, the random board.
//
// An empty list (KoniecListy -1) has no position to select: IDGry stays 0
// and nothing is read for it.
#include <algorithm>
#include <string>

#include "board/rodzaje.h"
#include "data/blad.h"
#include "data/losowanie.h"
#include "game/gra.h"
#include "game/teksty.h"

namespace tarsel {

// Throws BladDanych when nr is off the list. An entry whose wczytany is 0 is first filled by
// reading rows from nr on from the statistics file, so the returned entry has always been read.
WpisListy& Gra::WczytanyWpis(int nr) {
  if (!NaLiscie(nr)) throw BladDanych("Brak planszy na pozycji " + std::to_string(nr) + " listy.");
  WpisListy& wpis = (*lista_)[static_cast<std::size_t>(nr)];
  if (wpis.wczytany == 0) WypelnijListePlansz(plikStatystyk_, *lista_, IDGracza(), nr, stan_.KoniecListy);
  return wpis;
}

const WpisListy& Gra::Wpis(int nr) { return WczytanyWpis(nr); }

// Reads nothing from the file: nr outside the vector makes at() throw std::out_of_range, and an
// entry not yet read throws BladDanych.
const WpisListy& Gra::WpisOdczytany(int nr) const {
  const WpisListy& wpis = lista_->at(static_cast<std::size_t>(nr));
  if (wpis.wczytany == 0) throw BladDanych("Pozycja " + std::to_string(nr) + " listy nie jest wczytana.");
  return wpis;
}

// The board number's position among the selected statistics, or -1 when that position is not on
// the list.
int Gra::PozycjaPlanszy(int nrPlanszy) const {
  const int nr = PozycjaWyniku(plikStatystyk_.Wybrane(), nrPlanszy);
  return NaLiscie(nr) ? nr : -1;
}

// The upper bound never drops below 0, so the range never inverts: with an empty list (KoniecListy
// -1) every nr gives 0.
int Gra::WGranicachListy(int nr) const { return std::clamp(nr, 0, std::max(stan_.KoniecListy, 0)); }

// The position is also kept per kind and difficulty in the player, which is where UstawPoziom
// restores it from.
void Gra::UstawIDGry(int nr) {
  stan_.IDGry = nr;
  Gracz().sud_plansza[static_cast<std::size_t>(stan_.Rodzaj)][static_cast<std::size_t>(Trudnosc())] = nr;
}

void Gra::WczytajWiersze(int pierwszy) {
  if (stan_.KoniecListy >= 0) WypelnijListePlansz(plikStatystyk_, *lista_, IDGracza(), pierwszy, stan_.KoniecListy);
}

// Kinds outside 1..LiczbaRodzajow are ignored. A valid kind becomes the player's last kind, and
// its statistics file is loaded.
void Gra::WybierzRodzaj(int rodzaj) {
  if (rodzaj < 1 || rodzaj > LiczbaRodzajow) return;
  Gracz().ost_rodz_sud = rodzaj;
  stan_.Rodzaj = rodzaj;
  ZaladujPlikZSudoku();
}

void Gra::ZaladujPlikZSudoku() {
  // Until the new list is built, there is none.
  stan_.KoniecListy = -1;
  // The file name comes from the kind number; for example, kind 3 opens gra3.xml.
  const StatusOtwarcia status = plikStatystyk_.OtworzPlikStatystyk(foldery_, "gra" + std::to_string(stan_.Rodzaj) + ".xml");
  plikStatystyk_.NaprawPlikStatystyk(foldery_, stan_.Rodzaj, status);
  PowiedzOOdlozonych(plikStatystyk_.WezOdlozone());
  UstawPoziom(Trudnosc());
}

// Only difficulties 0..2 are accepted. KoniecListy stays -1 while the list is rebuilt, and it is
// set only after the list is cleared to the new size.
void Gra::UstawPoziom(int trudnosc) {
  if (trudnosc < 0 || trudnosc > 2) return;
  const auto rodzaj = static_cast<std::size_t>(stan_.Rodzaj);
  Gracz().sud_trudnosc[rodzaj] = trudnosc;
  stan_.IDGry = Gracz().sud_plansza[rodzaj][static_cast<std::size_t>(trudnosc)];
  stan_.KoniecListy = -1;
  // One flag is true per difficulty; for example, 1 gives (false, true, false).
  plikStatystyk_.WybierzStatystyki(trudnosc == 0, trudnosc == 1, trudnosc == 2);
  const int koniec = plikStatystyk_.LiczbaWybranych() - 1;
  WyczyscListePlansz(*lista_, koniec);
  stan_.KoniecListy = koniec;
  ++stan_.ZbudowaneListy;
  // A remembered position past the end is pulled back; for example, 20 on a list of 12 boards
  // (KoniecListy 11) becomes 11.
  UstawIDGry(WGranicachListy(stan_.IDGry));
  WczytajWiersze(stan_.IDGry);
}

// Returns true only when the drawn position lies on the list and is selected. BrakPlanszy and
// JedynaBiezaca each tell their message, and any other result returns false silently.
bool Gra::Losuj() {
  const TGracz& g = Gracz();
  const WarunkiLosowania warunki{g.los_proby, g.los_sukcesy, g.los_poddania, g.los_zapisy};
  const int d = Trudnosc();
  const int biezacy = stan_.KoniecListy >= 0 ? Biezacy().NR_PLANSZY : -1;
  const int r = LosujPlansze(plikStatystyk_, IDGracza(), warunki, d == 0, d == 1, d == 2, biezacy, los_);
  if (r == BrakPlanszy) {
    Powiedz(teksty::BrakPlanszyLosowania, ZnakBrak);
  } else if (r == JedynaBiezaca) {
    Powiedz(teksty::JedynaPlanszaLosowania, ZnakBrak);
  } else if (r >= 0 && r <= stan_.KoniecListy) {
    UstawIDGry(r);
    return true;
  }
  return false;
}

}  // namespace tarsel
