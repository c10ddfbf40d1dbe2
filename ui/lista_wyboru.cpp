#include "ui/lista_wyboru.h"

#include <algorithm>
#include <cmath>

#include "game/regiony.h"

namespace tarsel {

namespace {

constexpr int OstatniWiersz = regiony::WierszeListy - 1;  // 14
constexpr int ZakresSuwaka = regiony::SuwakDol - regiony::SuwakGora;  // 235

// Nearest integer, halves to even (the default rounding mode).
int Zaokraglij(double v) { return static_cast<int>(std::nearbyint(v)); }

// The rows end with the list when they would run past it.
void DoKoncaListy(const Gra& gra, StanOkna& okno) {
  const int koniec = gra.stan().KoniecListy;
  if (koniec < okno.PoczatekListy + OstatniWiersz) okno.PoczatekListy = std::max(koniec - OstatniWiersz, 0);
}

// The knob at the selected position's share of the list.
void UstawSuwak(const Gra& gra, StanOkna& okno) {
  const StanGry& s = gra.stan();
  if (s.KoniecListy <= 0) {
    okno.PozycjaSuwaka = regiony::SuwakGora;
    return;
  }
  const double p = s.IDGry * 100.0 / s.KoniecListy;
  okno.PozycjaSuwaka = Zaokraglij(p * ZakresSuwaka / 100.0) + regiony::SuwakGora;
}

// The rows' entries read, the knob placed.
void PokazWiersze(Gra& gra, StanOkna& okno) {
  gra.WczytajWiersze(okno.PoczatekListy);
  UstawSuwak(gra, okno);
}

// The rows placed to show nr: a position outside them comes to the top.
void PokazPozycje(Gra& gra, StanOkna& okno, int nr) {
  if (nr < okno.PoczatekListy || nr > okno.PoczatekListy + OstatniWiersz) okno.PoczatekListy = nr;
  DoKoncaListy(gra, okno);
  PokazWiersze(gra, okno);
}

}  // namespace

void UstawNaPozycji(Gra& gra, StanOkna& okno, int nr) {
  nr = gra.WGranicachListy(nr);
  gra.UstawIDGry(nr);
  PokazPozycje(gra, okno, nr);
}

void UstawNaPozycjiEx(Gra& gra, StanOkna& okno, int nr) {
  nr = gra.WGranicachListy(nr);
  if (nr < okno.PoczatekListy) okno.PoczatekListy = nr;
  if (nr > okno.PoczatekListy + OstatniWiersz) okno.PoczatekListy = nr - OstatniWiersz;
  gra.UstawIDGry(nr);
  DoKoncaListy(gra, okno);
  PokazWiersze(gra, okno);
}

void ListaGierWDol(Gra& gra, StanOkna& okno) {
  const StanGry& s = gra.stan();
  int& poczatek = okno.PoczatekListy;
  if (s.IDGry >= s.KoniecListy) {
    // the last position (or an empty list): nothing below
  } else if (s.IDGry - poczatek < OstatniWiersz) {
    gra.UstawIDGry(s.IDGry + 1);
  } else if (poczatek + OstatniWiersz < s.KoniecListy) {
    gra.UstawIDGry(s.IDGry + 1);
    poczatek += 1;
    gra.WczytajWiersze(poczatek);
  } else if (s.IDGry < s.KoniecListy - 1) {
    gra.UstawIDGry(s.IDGry + 1);
    gra.WczytajWiersze(poczatek);
  }
  UstawSuwak(gra, okno);
}

void ListaGierWGore(Gra& gra, StanOkna& okno) {
  const StanGry& s = gra.stan();
  int& poczatek = okno.PoczatekListy;
  if (s.IDGry - poczatek > 0) {
    gra.UstawIDGry(s.IDGry - 1);
    gra.WczytajWiersze(poczatek);
  } else if (s.IDGry > 0) {
    gra.UstawIDGry(s.IDGry - 1);
    poczatek -= 1;
    gra.WczytajWiersze(poczatek);
  }
  UstawSuwak(gra, okno);
}

void UstawGreWgSuwaka(Gra& gra, StanOkna& okno) {
  const double nr = (okno.PozycjaSuwaka - regiony::SuwakGora) * 100.0 / ZakresSuwaka *
                    std::max(gra.stan().KoniecListy, 0) / 100.0;
  UstawNaPozycjiEx(gra, okno, Zaokraglij(nr));
}

void WylosujPlansze(Gra& gra, StanOkna& okno) {
  if (!gra.Losuj()) return;
  okno.PoczatekListy = gra.stan().IDGry;
  DoKoncaListy(gra, okno);
  PokazWiersze(gra, okno);
}

void WidokNowejListy(Gra& gra, StanOkna& okno) {
  if (okno.WidokListy == gra.stan().ZbudowaneListy) return;
  okno.WidokListy = gra.stan().ZbudowaneListy;
  PokazPozycje(gra, okno, gra.stan().IDGry);
}

}  // namespace tarsel
