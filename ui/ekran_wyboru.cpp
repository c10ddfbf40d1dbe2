/*
 * Composes the selection screen in two passes, all images first and then all texts. The texts
 * include the menu bar, each list row's number coloured by what became of that board, and the
 * statistics of the selected board. Both passes read the visible list window starting at
 * PoczatekListy and the selected entry at IDGry, the same `WpisNaPozycji` entries.
 */
#include "ui/ekran_wyboru.h"

#include <string>
#include <string_view>

#include "board/rodzaje.h"
#include "game/regiony.h"
#include "ui/napisy.h"
#include "ui/odczyt_stanu.h"
#include "ui/pasek_menu.h"
#include "ui/zegar_ekranu.h"

namespace tarsel {

namespace {

constexpr Lista W = Lista::DrewnoWyborGry;
constexpr int Wierszy = regiony::WierszeListy;
constexpr int StatystykiX = 900;

// Top edge of visible list row r (0..Wierszy-1), taken from the shared region layout so images and
// texts line up.
int WierszY(int r) { return regiony::WierszListy(r).y1; }

void Filtry(const TGracz& g, Plotno& p) {
  // Each set flag draws the same mark (image 6 of Drewno_dodatki) 20 px lower than the last; e.g.
  // los_poddania, i = 2, goes at y 392.
  const bool wlaczone[] = {g.los_proby, g.los_sukcesy, g.los_poddania, g.los_zapisy};
  for (int i = 0; i < 4; ++i)
    if (wlaczone[i]) p.Obraz(Lista::Drewno_dodatki, 6, 418, 352 + 20 * i);
}

void Statystyka(Plotno& p, int y, std::string_view tekst, Kolor k = napisy::KolorStatystyk) {
  p.Tekst(StatystykiX, y, tekst, napisy::Statystyk, k);
}

}  // namespace

// Checked from best outcome down, so one success outranks any give-ups; e.g. 3 tries, 2 give-ups,
// 1 success gives Rozwiazana.
StanPlanszy StanWpisu(const WpisListy& w) {
  if (w.IL_SUKCESOW > 0) return StanPlanszy::Rozwiazana;
  if (w.IL_PODDAN > 0) return StanPlanszy::Poddana;
  if (w.IL_PROB > 0) return StanPlanszy::Rozpoczeta;
  return StanPlanszy::BezProby;
}

Kolor UstawKolorGry(const WpisListy& w) {
  switch (StanWpisu(w)) {
    case StanPlanszy::Rozwiazana: return napisy::Limonkowy;
    case StanPlanszy::Poddana: return napisy::Czerwony;
    case StanPlanszy::Rozpoczeta: return napisy::Zolty;
    case StanPlanszy::BezProby: break;
  }
  return napisy::BezProby;
}

void RysujObrazyWyboru(Gra& gra, const StanOkna& okno, Plotno& p) {
  const StanGry& s = gra.stan();
  const TGracz& g = gra.Gracz();
  p.Obraz(W, 0, 0, 0);
  RysujZnakTrybuEkranu(okno, p);
  // Zero means no kind is lit; otherwise the image index doubles as the row, e.g. 3 draws image 3
  // at y 129.
  if (okno.PodswietlonyRodzaj > 0) p.Obraz(W, okno.PodswietlonyRodzaj, 703, 9 + 40 * okno.PodswietlonyRodzaj);
  p.Obraz(W, 17 + s.Rodzaj, 39, 50);
  p.Obraz(W, 35 + s.Rodzaj, 39, 476);
  p.Obraz(W, 11 + gra.Trudnosc(), 405, 128);
  // The frame sits on the selected board's row counted from the top of the visible list.
  p.Obraz(W, 28, 551, WierszY(s.IDGry - s.PoczatekListy));
  p.Obraz(W, 29, 636, s.PozycjaSuwaka);
  for (int r = 0; r < Wierszy; ++r)
    if (WpisNaPozycji(gra, s.PoczatekListy + r).IL_ZAPISOW > 0) p.Obraz(W, 30, 553, WierszY(r) + 2);
  const bool zapisana = WpisNaPozycji(gra, s.IDGry).IL_ZAPISOW > 0;
  // A saved selected board both shows its mark and offers the play-from-save button (image 35 when
  // hovered, 34 otherwise).
  if (zapisana) p.Obraz(W, 33, 736, 667);
  if (okno.Podswietlony(Region::PrzyciskLosuj)) p.Obraz(W, 31, 549, 402);
  if (okno.Podswietlony(Region::PrzyciskGraj)) p.Obraz(W, 32, 853, 719);
  if (zapisana) p.Obraz(W, okno.Podswietlony(Region::PrzyciskGrajZapis) ? 35 : 34, 694, 715);
  Filtry(g, p);
}

void RysujTekstyWyboru(Gra& gra, const StanOkna& okno, Plotno& p) {
  const StanGry& s = gra.stan();
  RysujPasekMenu(s, okno, p);
  for (int r = 0; r < Wierszy; ++r) {
    const WpisListy& w = WpisNaPozycji(gra, s.PoczatekListy + r);
    napisy::Wysrodkowany(p, 590, WierszY(r), std::to_string(w.NR_PLANSZY), napisy::Listy, UstawKolorGry(w));
  }
  const TGracz& g = gra.Gracz();
  // The try, success and give-up counts reuse the row colours, yellow, lime and red.
  Statystyka(p, 452, g.nazwa);
  Statystyka(p, 479, NazwaRodzaju(s.Rodzaj));
  Statystyka(p, 499, NazwaTrudnosci(gra.Trudnosc()));
  const WpisListy& w = WpisNaPozycji(gra, s.IDGry);
  Statystyka(p, 519, std::to_string(w.NR_PLANSZY));
  Statystyka(p, 549, std::to_string(w.IL_PROB), napisy::Zolty);
  Statystyka(p, 569, std::to_string(w.IL_SUKCESOW), napisy::Limonkowy);
  Statystyka(p, 589, std::to_string(w.IL_PODDAN), napisy::Czerwony);
  Statystyka(p, 619, TekstCzasu(w.CZAS));
  Statystyka(p, 639, std::to_string(w.NAJLEPSZY_CZAS));
}

}  // namespace tarsel
