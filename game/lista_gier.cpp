// The board list of the selection screen: kind, difficulty, the 15 visible
// rows, the slider and the random board.
//
// Lists shorter than 15 boards keep the first visible row at position 0,
// and an empty list (KoniecListy -1) has no position to select: IDGry stays
// 0 and nothing is read for it.
#include <algorithm>
#include <cmath>
#include <string>

#include "board/rodzaje.h"
#include "data/blad.h"
#include "data/losowanie.h"
#include "game/gra.h"
#include "game/regiony.h"
#include "game/teksty.h"

namespace tarsel {

namespace {

inline constexpr int OstatniWiersz = regiony::WierszeListy - 1;  // 14
inline constexpr int ZakresSuwaka = regiony::SuwakDol - regiony::SuwakGora;  // 235

// Nearest integer, halves to even (the default rounding mode).
int Zaokraglij(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

WpisListy& Gra::WczytanyWpis(int nr) {
  if (!NaLiscie(nr)) throw BladDanych("Brak planszy na pozycji " + std::to_string(nr) + " listy.");
  WpisListy& wpis = (*lista_)[static_cast<std::size_t>(nr)];
  if (wpis.wczytany == 0) WypelnijListePlansz(plikStatystyk_, *lista_, IDGracza(), nr, stan_.KoniecListy);
  return wpis;
}

const WpisListy& Gra::Wpis(int nr) { return WczytanyWpis(nr); }

int Gra::PozycjaPlanszy(int nrPlanszy) const {
  const int nr = PozycjaWyniku(plikStatystyk_.Wybrane(), nrPlanszy);
  return NaLiscie(nr) ? nr : -1;
}

void Gra::UstawIDGry(int nr) {
  stan_.IDGry = nr;
  Gracz().sud_plansza[static_cast<std::size_t>(stan_.Rodzaj)][static_cast<std::size_t>(Trudnosc())] = nr;
}

void Gra::Wypelnij() {
  if (stan_.KoniecListy >= 0)
    WypelnijListePlansz(plikStatystyk_, *lista_, IDGracza(), stan_.PoczatekListy, stan_.KoniecListy);
}

void Gra::WybierzRodzaj(int rodzaj) {
  if (rodzaj < 1 || rodzaj > LiczbaRodzajow) return;
  Gracz().ost_rodz_sud = rodzaj;
  stan_.Rodzaj = rodzaj;
  ZaladujPlikZSudoku();
}

void Gra::ZaladujPlikZSudoku() {
  // Until the new list is built, there is none.
  stan_.KoniecListy = -1;
  const StatusOtwarcia status = plikStatystyk_.OtworzPlikStatystyk(foldery_, "gra" + std::to_string(stan_.Rodzaj) + ".xml");
  plikStatystyk_.NaprawPlikStatystyk(foldery_, stan_.Rodzaj, status);
  PowiedzOOdlozonych(plikStatystyk_.WezOdlozone());
  UstawPoziom(Trudnosc());
}

void Gra::UstawPoziom(int trudnosc) {
  if (trudnosc < 0 || trudnosc > 2) return;
  const auto rodzaj = static_cast<std::size_t>(stan_.Rodzaj);
  Gracz().sud_trudnosc[rodzaj] = trudnosc;
  stan_.IDGry = Gracz().sud_plansza[rodzaj][static_cast<std::size_t>(trudnosc)];
  stan_.KoniecListy = -1;
  plikStatystyk_.WybierzStatystyki(trudnosc == 0, trudnosc == 1, trudnosc == 2);
  const int koniec = plikStatystyk_.LiczbaWybranych() - 1;
  WyczyscListePlansz(*lista_, koniec);
  stan_.KoniecListy = koniec;
  UstawNaPozycji(stan_.IDGry);
}

void Gra::UstawNaPozycji(int nr) {
  nr = std::clamp(nr, 0, std::max(stan_.KoniecListy, 0));
  if (nr < stan_.PoczatekListy || nr > stan_.PoczatekListy + OstatniWiersz) stan_.PoczatekListy = nr;
  UstawIDGry(nr);
  if (stan_.KoniecListy < stan_.PoczatekListy + OstatniWiersz)
    stan_.PoczatekListy = std::max(stan_.KoniecListy - OstatniWiersz, 0);
  Wypelnij();
  UstawSuwak();
}

void Gra::UstawNaPozycjiEx(int nr) {
  nr = std::clamp(nr, 0, std::max(stan_.KoniecListy, 0));
  if (nr < stan_.PoczatekListy) stan_.PoczatekListy = nr;
  if (nr > stan_.PoczatekListy + OstatniWiersz) stan_.PoczatekListy = nr - OstatniWiersz;
  UstawIDGry(nr);
  if (stan_.KoniecListy < stan_.PoczatekListy + OstatniWiersz)
    stan_.PoczatekListy = std::max(stan_.KoniecListy - OstatniWiersz, 0);
  Wypelnij();
  UstawSuwak();
}

void Gra::ListaGierWDol() {
  StanGry& s = stan_;
  if (s.IDGry >= s.KoniecListy) {
    // the last position (or an empty list): nothing below
  } else if (s.IDGry - s.PoczatekListy < OstatniWiersz) {
    UstawIDGry(s.IDGry + 1);
  } else if (s.PoczatekListy + OstatniWiersz < s.KoniecListy) {
    UstawIDGry(s.IDGry + 1);
    s.PoczatekListy += 1;
    Wypelnij();
  } else if (s.IDGry < s.KoniecListy - 1) {
    UstawIDGry(s.IDGry + 1);
    Wypelnij();
  }
  UstawSuwak();
}

void Gra::ListaGierWGore() {
  StanGry& s = stan_;
  if (s.IDGry - s.PoczatekListy > 0) {
    UstawIDGry(s.IDGry - 1);
    Wypelnij();
  } else if (s.IDGry > 0) {
    UstawIDGry(s.IDGry - 1);
    s.PoczatekListy -= 1;
    Wypelnij();
  }
  UstawSuwak();
}

void Gra::UstawSuwak() {
  if (stan_.KoniecListy <= 0) {
    stan_.PozycjaSuwaka = regiony::SuwakGora;
    return;
  }
  const double p = stan_.IDGry * 100.0 / stan_.KoniecListy;
  stan_.PozycjaSuwaka = Zaokraglij(p * ZakresSuwaka / 100.0) + regiony::SuwakGora;
}

void Gra::UstawGreWgSuwaka() {
  const double nr =
      (stan_.PozycjaSuwaka - regiony::SuwakGora) * 100.0 / ZakresSuwaka * std::max(stan_.KoniecListy, 0) / 100.0;
  UstawNaPozycjiEx(Zaokraglij(nr));
}

void Gra::Losuj() {
  const TGracz& g = Gracz();
  const WarunkiLosowania warunki{g.los_proby, g.los_sukcesy, g.los_poddania, g.los_zapisy};
  const int d = Trudnosc();
  const int biezacy = stan_.KoniecListy >= 0 ? Biezacy().NR_PLANSZY : -1;
  const int r = LosujPlansze(plikStatystyk_, IDGracza(), warunki, d == 0, d == 1, d == 2, biezacy,
                             [this](int n) { return los_.Losuj(n); });
  if (r == BrakPlanszy) {
    Pokaz(teksty::BrakPlanszyLosowania, ZnakBrak, false);
  } else if (r == JedynaBiezaca) {
    Pokaz(teksty::JedynaPlanszaLosowania, ZnakBrak, false);
  } else if (r >= 0 && r <= stan_.KoniecListy) {
    UstawIDGry(r);
    stan_.PoczatekListy = stan_.KoniecListy < r + OstatniWiersz ? std::max(stan_.KoniecListy - OstatniWiersz, 0) : r;
    Wypelnij();
    UstawSuwak();
  }
}

}  // namespace tarsel
