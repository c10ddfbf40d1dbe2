// Pointer buttons: the knob grab on button down, the commands of a click on
// button up, a double click on a list row.
#include "ui/wskaznik.h"

#include <utility>

#include "board/rodzaje.h"
#include "game/regiony.h"
#include "ui/lista_wyboru.h"
#include "ui/obsluga.h"
#include "ui/panel_cyfr.h"
#include "ui/polecenia_okna.h"
#include "ui/rysuj_wyjasnienie.h"

namespace tarsel {

namespace {

bool NaWyborze(const Gra& gra) { return gra.stan().EkranWyboru != 0; }

// A live cell that is not a given, under the pointer.
bool PoleDoZaznaczenia(const Gra& gra, int x, int y, Pole& p) {
  p = gra.PoleWPunkcie(x, y);
  return p.x >= 0 && gra.model().Stale[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)] == 0;
}

// Selects the listed board of the row under the pointer (remembered as the
// player's position by UstawIDGry).
bool WybierzWiersz(Gra& gra, const StanOkna& okno, int x, int y) {
  for (int r = 0; r < regiony::WierszeListy; ++r)
    if (regiony::WierszListy(r).Zawiera(x, y)) {
      if (okno.PoczatekListy + r > gra.stan().KoniecListy) return false;  // a row past the list's end
      gra.UstawIDGry(okno.PoczatekListy + r);
      return true;
    }
  return false;
}

void KliknijPasek(StanOkna& okno, Polecenia& polecenia, int x, int y) {
  struct Wpis {
    Prostokat prostokat;
    OknoPaska okno;
  };
  const Wpis pasek[] = {{regiony::PasekPomoc, OknoPaska::Pomoc},
                        {regiony::PasekGracze, OknoPaska::Gracze},
                        {regiony::PasekUstawienia, OknoPaska::Ustawienia},
                        {regiony::PasekTajemnice, OknoPaska::Tajemnice},
                        {regiony::PasekKomunikat(okno.NowyKomunikat), OknoPaska::Komunikat}};
  for (const Wpis& w : pasek)
    if (w.prostokat.Zawiera(x, y)) OtworzOknoPaska(okno, w.okno, polecenia);
}

// The right-hand panel and the cells, with the game menu closed.
void KliknijPlansze(Gra& gra, const StanOkna& okno, PrzyciskMyszy przycisk, int x, int y) {
  const StanGry& s = gra.stan();
  const bool czynna = PlanszaCzynna(gra, okno);
  struct Przycisk {
    Prostokat prostokat;
    bool czynny;
    void (*polecenie)(Gra&);
  };
  const Przycisk przyciski[] = {{regiony::PrzyciskPodpowiedzi, true, [](Gra& g) { g.PrzelaczPodpowiedzi(); }},
                                {regiony::PrzyciskKonflikty, true, [](Gra& g) { g.PrzelaczKonflikty(); }},
                                {regiony::PrzyciskSprawdz, czynna, [](Gra& g) { g.CzySudokuJestDoRozwiazania(); }},
                                {regiony::PrzyciskLosowePole, czynna, [](Gra& g) { g.PokazWLosowymPolu(); }},
                                {regiony::PrzyciskZaznaczonePole, czynna, [](Gra& g) { g.PokazWZaznaczonymPolu(); }},
                                {regiony::PrzyciskPoddaj, czynna, [](Gra& g) { g.PoddajeSie(); }},
                                {regiony::PrzyciskCofnij, czynna && gra.MoznaCofnac(), [](Gra& g) { g.Cofnij(); }},
                                {regiony::PrzyciskPowtorz, czynna && gra.MoznaPowtorzyc(), [](Gra& g) { g.Powtorz(); }},
                                {regiony::PrzyciskPauza, s.WGrze(), [](Gra& g) { g.PrzelaczPauze(); }},
                                {regiony::EtykietaRozgrywki, true, [](Gra& g) { g.Gracz().wyswietl_czas = 0; }},
                                {regiony::EtykietaLaczny, true, [](Gra& g) { g.Gracz().wyswietl_czas = 1; }},
                                {regiony::EtykietaZegar, true, [](Gra& g) { g.Gracz().wyswietl_czas = 2; }}};
  for (const Przycisk& p : przyciski)
    if (p.prostokat.Zawiera(x, y)) {
      if (p.czynny) p.polecenie(gra);
      return;
    }
  Pole p;
  if (przycisk == PrzyciskMyszy::Lewy && okno.ZaslonaOtwartaCala() && PoleDoZaznaczenia(gra, x, y, p)) gra.Zaznacz(p);
}

// PasekGra opens the game menu; the open menu takes the click.
void KliknijMenuGry(Gra& gra, StanOkna& okno, Polecenia& polecenia, int x, int y) {
  if (!okno.MenuRozwiniete) {
    if (regiony::PasekGra.Zawiera(x, y)) okno.MenuRozwiniete = true;
    return;
  }
  if (regiony::PasekGra.Zawiera(x, y) || !regiony::MenuGryTrzyma(x, y)) {
    okno.MenuRozwiniete = false;
    return;
  }
  switch (regiony::WierszMenuGry(x, y)) {
    case 1:
      PolecenieOdNowa(gra, okno);
      break;
    case 2:
      PolecenieNowaGra(gra, okno);
      break;
    case 3:
      if (gra.stan().MenuWczytaj) PolecenieWczytaj(gra, okno, polecenia);
      break;
    case 4:
      if (PlanszaCzynna(gra, okno)) PolecenieZapisz(gra, okno);
      break;
    case 5:
      if (okno.ZaslonaOtwartaCala()) {
        ZwinMenuGry(okno);
        polecenia.okienko_drukuj_opcje(1);
      }
      break;
    case regiony::WierszWyjasnij:
      if (PlanszaCzynna(gra, okno)) {
        ZwinMenuGry(okno);
        gra.Wyjasnij();
      }
      break;
    default:
      break;
  }
}

// The selection screen's buttons, with the game menu closed. While the knob
// is dragged only the filter ticks act.
void KliknijWybor(Gra& gra, StanOkna& okno, int x, int y) {
  const StanGry& s = gra.stan();
  if (okno.ChwytSuwaka == 0) {
    for (int k = 1; k <= LiczbaRodzajow; ++k)
      if (regiony::PrzyciskRodzaju(k).Zawiera(x, y)) {
        if (k != s.Rodzaj) gra.WybierzRodzaj(k);
        return;
      }
    for (int d = 0; d < TGracz::Trudnosci; ++d)
      if (regiony::PrzyciskTrudnosci[d].Zawiera(x, y)) {
        gra.UstawPoziom(d);
        return;
      }
    if (WybierzWiersz(gra, okno, x, y)) return;
    if (regiony::StrzalkaWGore.Zawiera(x, y)) return ListaGierWGore(gra, okno);
    if (regiony::StrzalkaWDol.Zawiera(x, y)) return ListaGierWDol(gra, okno);
    if (regiony::PrzyciskLosuj.Zawiera(x, y)) return WylosujPlansze(gra, okno);
    // "Graj" starts the selected board anew; "Graj zapisaną" opens its save.
    if (regiony::PrzyciskGraj.Zawiera(x, y)) return GrajWybrana(gra, okno, false);
    if (regiony::PrzyciskGrajZapis.Zawiera(x, y) && WybranaMaZapis(gra)) return GrajWybrana(gra, okno, true);
  }
  TGracz& g = gra.Gracz();
  bool* const filtry[] = {&g.los_proby, &g.los_sukcesy, &g.los_poddania, &g.los_zapisy};
  for (int i = 0; i < 4; ++i)
    if (regiony::FiltrLosowania[i].Zawiera(x, y)) *filtry[i] = !*filtry[i];
}

// A click on the board screen ends the explanation, but for the ones that
// open the game menu or choose its "Wyjaśnij"; true when it fell on the
// explanation's band, which takes it.
bool KlikKonczyWyjasnienie(Gra& gra, const StanOkna& okno, int x, int y) {
  if (okno.MenuRozwiniete ? regiony::WierszMenuGry(x, y) == regiony::WierszWyjasnij : regiony::PasekGra.Zawiera(x, y))
    return false;
  const Wyjasnienie* w = gra.wyjasnienie();
  const bool naPasie = w != nullptr && !okno.MenuRozwiniete && ObszarPasa(*w).Zawiera(x, y);
  gra.ZakonczWyjasnienie();
  return naPasie;
}

void Zwolniona(Gra& gra, StanOkna& okno, Polecenia& polecenia, PrzyciskMyszy przycisk, int x, int y) {
  const bool wybor = NaWyborze(gra);
  if (!wybor && KlikKonczyWyjasnienie(gra, okno, x, y)) return;
  if (przycisk == PrzyciskMyszy::Prawy) {
    Pole p;
    if (!wybor && !okno.MenuRozwiniete && okno.ZaslonaOtwartaCala() && PoleDoZaznaczenia(gra, x, y, p))
      OtworzPanelCyfr(gra, okno, p);
    return;
  }
  if (okno.PelnyEkran && regiony::ZamknijOkno.Zawiera(x, y)) polecenia.ZamknijOkno();
  if (!wybor && okno.PanelCyfrWidoczny && KliknijPanelCyfr(gra, okno, x, y)) return;
  KliknijPasek(okno, polecenia, x, y);
  if (!wybor) {
    if (!okno.MenuRozwiniete) KliknijPlansze(gra, okno, przycisk, x, y);
    KliknijMenuGry(gra, okno, polecenia, x, y);
    return;
  }
  if (regiony::PasekGra.Zawiera(x, y)) {
    okno.MenuRozwiniete = false;
    OtworzWybrana(gra, okno);
  }
  if (!okno.MenuRozwiniete) {
    KliknijWybor(gra, okno, x, y);
    okno.ChwytSuwaka = 0;
  }
}

}  // namespace

// Only the buttons whose release ends the drag can start it.
void MyszWcisnieta(Gra& gra, StanOkna& okno, PrzyciskMyszy przycisk, int x, int y) {
  okno.PominZwolnienie = false;  // a new click
  if (przycisk == PrzyciskMyszy::Prawy || !NaWyborze(gra) || okno.ChwytSuwaka != 0) return;
  if (regiony::Suwak(okno.PozycjaSuwaka).Zawiera(x, y)) okno.ChwytSuwaka = y - okno.PozycjaSuwaka;
}

void MyszZwolniona(Gra& gra, StanOkna& okno, Polecenia& polecenia, PrzyciskMyszy przycisk, int x, int y) {
  if (std::exchange(okno.PominZwolnienie, false)) return;
  Obsluz(gra, okno, [&] { Zwolniona(gra, okno, polecenia, przycisk, x, y); });
}

void MyszDwuklik(Gra& gra, StanOkna& okno) {
  if (!NaWyborze(gra) || okno.ChwytSuwaka != 0) return;
  Obsluz(gra, okno, [&] {
    if (WybierzWiersz(gra, okno, okno.OstatniaMyszX, okno.OstatniaMyszY)) OtworzWybrana(gra, okno);
  });
  okno.PominZwolnienie = !NaWyborze(gra);
}

}  // namespace tarsel
