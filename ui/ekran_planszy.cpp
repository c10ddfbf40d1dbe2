#include "ui/ekran_planszy.h"

#include <string>

#include "board/rodzaje.h"
#include "ui/indeksy.h"
#include "ui/krok_klawiatury.h"
#include "ui/napisy.h"
#include "ui/odczyt_stanu.h"
#include "ui/panel_cyfr.h"
#include "ui/pasek_menu.h"
#include "ui/rysuj_pole.h"
#include "ui/rysuj_wyjasnienie.h"
#include "ui/zaslona.h"
#include "ui/zegar_ekranu.h"

namespace tarsel {

namespace {

constexpr int PanelX = 812;

void Tlo(int rodzaj, Plotno& p) {
  if (UkladRodzaju(rodzaj) == 0)
    p.Obraz(Lista::Drewno, 0, 0, 0);
  else
    p.Obraz(ObrazyPlanszy(rodzaj), rodzaj <= 8 ? 0 : rodzaj - 8, 0, 0);
}

// An option button: lit when on, a lit outline on hover while off.
void Przelacznik(Plotno& p, bool wlaczony, bool hl, int wlaczonyIndeks, int y) {
  if (wlaczony)
    p.Obraz(Lista::Drewno, hl ? wlaczonyIndeks + 2 : wlaczonyIndeks, PanelX, y);
  else if (hl)
    p.Obraz(Lista::Drewno, wlaczonyIndeks + 1, PanelX, y);
}

void PanelPrawy(const Gra& gra, const StanOkna& okno, Plotno& p) {
  const StanGry& s = gra.stan();
  const TGracz& g = gra.Gracz();
  Przelacznik(p, g.pokaz_podpowiedzi, okno.Podswietlony(Region::PrzyciskPodpowiedzi), 1, 67);
  Przelacznik(p, g.pokaz_konflikty, okno.Podswietlony(Region::PrzyciskKonflikty), 4, 147);
  if (!s.WGrze()) return;
  if (okno.ZaslonaNaPoczatkuKlatki == ZaslonaOtwarta) {
    // Region, y, image when lit, image otherwise.
    struct Przycisk {
      Region r;
      int y, hl, zwykly;
    };
    static constexpr Przycisk przyciski[] = {{Region::PrzyciskSprawdz, 227, 7, 8},
                                             {Region::PrzyciskLosowePole, 307, 9, 10},
                                             {Region::PrzyciskZaznaczonePole, 387, 11, 12},
                                             {Region::PrzyciskPoddaj, 467, 13, 14}};
    for (const Przycisk& b : przyciski) p.Obraz(Lista::Drewno, okno.Podswietlony(b.r) ? b.hl : b.zwykly, PanelX, b.y);
    if (okno.Podswietlony(Region::PrzyciskCofnij))
      p.Obraz(Lista::Drewno, 16, PanelX, 547);
    else if (gra.MoznaCofnac())
      p.Obraz(Lista::Drewno, 15, PanelX, 547);
    if (okno.Podswietlony(Region::PrzyciskPowtorz))
      p.Obraz(Lista::Drewno, 18, 917, 547);
    else if (gra.MoznaPowtorzyc())
      p.Obraz(Lista::Drewno, 17, 917, 547);
  }
  const bool hl = okno.Podswietlony(Region::PrzyciskPauza);
  p.Obraz(Lista::Drewno_dodatki, s.Pauza ? (hl ? 10 : 9) : (hl ? 8 : 7), PanelX, 604);
}

void Pola(const Gra& gra, Plotno& p) {
  const OpcjeRysowania o = OpcjePol(gra);
  const int rodzaj = gra.stan().Rodzaj;
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) RysujPole(p, gra.model(), rodzaj, gra.pola(), o, x, y);
}

void RamkaZaznaczenia(const Gra& gra, const StanOkna& okno, Plotno& p) {
  if (!gra.MaZaznaczenie() || okno.OknoDialogu || okno.MenuRozwiniete || !okno.ZaslonaOtwartaCala()) return;
  const KwadratPola& k = gra.KwadratZaznaczonego();
  p.Prostokat(k.X, k.Y, k.X + k.Rozmiar, k.Y + k.Rozmiar, {26, 26, 26});
  p.Prostokat(k.X + 1, k.Y + 1, k.X + k.Rozmiar - 1, k.Y + k.Rozmiar - 1, {75, 75, 75});
  // A light band inside the dark lines, so that the frame stands out on
  // dark and light cells alike.
  for (int d = 2; d < GruboscRamki; ++d)
    p.Prostokat(k.X + d, k.Y + d, k.X + k.Rozmiar - d, k.Y + k.Rozmiar - d, KolorPasmaRamki);
}

// Where the difficulty name and the board number are centred, per kind.
struct Etykiety {
  int trudnoscX, numerX, y;
};
Etykiety EtykietyRodzaju(int rodzaj) {
  switch (rodzaj) {
    case 7:
      return {105, 201, 703};
    case 8:
      return {105, 202, 703};
    case 9:
      return {157, 655, 391};
    case 10:
      return {129, 677, 658};
    default:
      return {159, 646, 706};
  }
}

void EtykietyPlanszy(const Gra& gra, Plotno& p) {
  const StanGry& s = gra.stan();
  const Etykiety e = EtykietyRodzaju(s.Rodzaj);
  napisy::Wysrodkowany(p, e.trudnoscX, e.y, NazwaTrudnosci(gra.Trudnosc()), napisy::Planszy,
                       napisy::KolorPlanszy);
  napisy::Wysrodkowany(p, e.numerX, e.y, std::to_string(WpisNaPozycji(gra, s.IDGry).NR_PLANSZY), napisy::Planszy,
                       napisy::KolorPlanszy);
}

}  // namespace

void KrokPlanszy(Gra& gra, StanOkna& okno) {
  gra.UstawMenuGry(okno.ZaslonaOtwartaCala());
  if (!okno.MenuRozwiniete && okno.ZaslonaOtwartaCala()) KrokKlawiaturyPlanszy(gra, okno);
}

void UlozPlansze(const Gra& gra, StanOkna& okno) {
  okno.ZaslonaNaPoczatkuKlatki = okno.PozycjaZaslony;
  PrzesunZaslone(gra.stan().Rodzaj, gra.stan().Pauza, okno.PozycjaZaslony);
  if (okno.PanelCyfrWidoczny) UstawPanelCyfr(gra, okno);
}

OpcjeRysowania OpcjePol(const Gra& gra) {
  const TGracz& g = gra.Gracz();
  const Wyjasnienie* w = gra.wyjasnienie();
  return {g.rodz_znakow, g.pokaz_podpowiedzi, g.pokaz_konflikty, w && w->zKandydatami ? &w->kandydaci : nullptr};
}

void RysujEkranPlanszy(const Gra& gra, const StanOkna& okno, Plotno& p, GodzinaDnia teraz) {
  const StanGry& s = gra.stan();
  Tlo(s.Rodzaj, p);
  RysujZnakTrybuEkranu(okno, p);
  if (UkladRodzaju(s.Rodzaj) == 0) p.Obraz(Lista::Drewno_dodatki, s.Rodzaj - 1, 299, 693);
  PanelPrawy(gra, okno, p);
  Pola(gra, p);
  if (const Wyjasnienie* w = gra.wyjasnienie()) RysujWyjasnienie(*w, gra.pola(), p);
  RysujZaslone(p, s.Rodzaj, okno.PozycjaZaslony);
  RysujPasekMenu(s, okno, p);
  const OdczytZegara zegar = OdczytajZegar(gra.Gracz().wyswietl_czas, gra.CzasRozgrywki(), gra.CzasLaczny(), teraz);
  RysujZegar(p, zegar);
  RamkaZaznaczenia(gra, okno, p);
  RysujGodzinyZegara(p, zegar);
  EtykietyPlanszy(gra, p);
  // Last: opened next to a cell near the clock or the labels, it lies over them.
  if (okno.PanelCyfrWidoczny) RysujPanelCyfr(gra, okno, p);
}

}  // namespace tarsel
