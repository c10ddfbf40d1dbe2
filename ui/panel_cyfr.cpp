/*
 * Places, hit-tests, handles clicks on and draws the value panel beside the selected cell, using
 * offsets from the panel's corner kept in StanOkna. The panel has a 110-pixel value part. In the
 * note form (empty cell, hints off) a note part with the note buttons follows below it.
 * Hit-testing, clicks and drawing each call FormaNotatek again, so the form follows the cell's
 * value as it changes.
 */
#include "ui/panel_cyfr.h"

#include <algorithm>

#include "ui/indeksy.h"

namespace tarsel {

namespace {

// Five button columns of 41 pixels.
constexpr int Kolumna(int dx) {
  if (dx < 7 || dx > 211) return 0;
  // Example: dx 7..47 is column 1, dx 48 is already column 2, dx 171..211 is column 5; the columns
  // leave no gaps.
  return (dx - 7) / 41 + 1;
}

// Value rows: 1 (values 1..5) and 2 (6..9, erase); note rows 3 and 4.
constexpr int Rzad(int dy, bool notatki) {
  if (dy >= 22 && dy <= 62) return 1;
  if (dy >= 63 && dy <= 103) return 2;
  if (notatki && dy >= 132 && dy <= 172) return 3;
  if (notatki && dy >= 173 && dy <= 213) return 4;
  return 0;
}

constexpr bool NaZamknieciu(int dx, int dy) { return dx >= 199 && dx <= 216 && dy >= 4 && dy <= 21; }

int WartoscZaznaczonego(const Gra& gra) {
  return gra.model().Plansza[static_cast<std::size_t>(gra.stan().ZaznaczoneX)]
                            [static_cast<std::size_t>(gra.stan().ZaznaczoneY)];
}

}  // namespace

void OtworzPanelCyfr(Gra& gra, StanOkna& okno, Pole p) {
  gra.Zaznacz(p);
  const KwadratPola& k = gra.KwadratZaznaczonego();
  okno.PanelCyfrWidoczny = true;
  okno.PanelCyfrX = k.X + k.Rozmiar;
  // A filled cell's panel starts 55 pixels above the cell's middle; an empty cell lifts it by 109
  // to leave room for the note part.
  okno.PanelCyfrY = k.Y + k.Rozmiar / 2 - (WartoscZaznaczonego(gra) != 0 ? 55 : 109);
}

bool FormaNotatek(const Gra& gra) {
  return gra.MaZaznaczenie() && WartoscZaznaczonego(gra) == 0 && !gra.Gracz().pokaz_podpowiedzi;
}

void UstawPanelCyfr(const Gra& gra, StanOkna& okno) {
  if (!gra.MaZaznaczenie()) return;
  const KwadratPola& k = gra.KwadratZaznaczonego();
  int y = k.Y + k.Rozmiar / 2 - 55;
  // The note form's top is capped at 550 before every form is clamped to 20..657.
  if (WartoscZaznaczonego(gra) == 0 && !gra.Gracz().pokaz_podpowiedzi) y = std::min(k.Y + k.Rozmiar / 2 - 109, 550);
  okno.PanelCyfrY = std::clamp(y, 20, 657);
}

bool NadPanelem(const StanOkna& okno, int x, int y) {
  const int dx = x - okno.PanelCyfrX, dy = y - okno.PanelCyfrY;
  // A hidden panel never counts as under the pointer.
  return okno.PanelCyfrWidoczny && dx >= 0 && dx <= 218 && dy >= 0 && dy <= 217;
}

bool NadPrzyciskiemPanelu(const Gra& gra, const StanOkna& okno, int x, int y) {
  if (!NadPanelem(okno, x, y)) return false;
  const int dx = x - okno.PanelCyfrX, dy = y - okno.PanelCyfrY;
  return NaZamknieciu(dx, dy) || (Kolumna(dx) > 0 && Rzad(dy, FormaNotatek(gra)) > 0);
}

bool KliknijPanelCyfr(Gra& gra, StanOkna& okno, int x, int y) {
  const int dx = x - okno.PanelCyfrX, dy = y - okno.PanelCyfrY;
  if (NaZamknieciu(dx, dy)) {
    okno.PanelCyfrWidoczny = false;
    return true;
  }
  const bool notatki = FormaNotatek(gra);
  // Outside the current form's height the click hides the panel and goes on; inside it but between
  // buttons it is taken with no effect.
  if (dx < 0 || dx > 218 || dy < 0 || dy > (notatki ? 217 : 110)) {
    okno.PanelCyfrWidoczny = false;
    return false;
  }
  const int kolumna = Kolumna(dx), rzad = Rzad(dy, notatki);
  if (kolumna == 0 || rzad == 0) return true;
  // Row 1 gives 1..5 and row 2 gives 6..10; rows 3 and 4 give the same numbers for notes, so row
  // 4, column 5 gives 10.
  const int v = ((rzad - 1) % 2) * 5 + kolumna;  // 1..10; 10 erases or clears
  if (rzad <= 2) {
    // v % 10 turns the erase button into 0; erasing keeps the panel open, while a value closes it.
    gra.WpiszWartosc(v % 10);
    if (v != 10) okno.PanelCyfrWidoczny = false;
  } else if (v == 10) {
    gra.WyczyscNotatki();
  } else {
    gra.PrzelaczNotatke(v);
  }
  return true;
}

void RysujPanelCyfr(const Gra& gra, const StanOkna& okno, Plotno& p) {
  const int s = gra.Gracz().rodz_znakow;
  const int x0 = okno.PanelCyfrX, y0 = okno.PanelCyfrY;
  // The images for each symbol set start 11 apart: the value part, the note part, then one
  // marked-note image per value 1..9.
  const int baza = dodatki::PanelCyfr + 11 * s;
  p.Obraz(Lista::Drewno_dodatki, baza, x0, y0);
  if (!FormaNotatek(gra)) return;
  p.Obraz(Lista::Drewno_dodatki, baza + 1, x0, y0 + 110);
  const std::string& notatki = gra.model().Notatki[static_cast<std::size_t>(gra.stan().ZaznaczoneX)]
                                                  [static_cast<std::size_t>(gra.stan().ZaznaczoneY)];
  // A note is marked when its digit character is in the cell's note string, and it is drawn on the
  // buttons' 41-pixel grid.
  for (int v = 1; v <= 9; ++v)
    if (notatki.find(static_cast<char>('0' + v)) != std::string::npos)
      p.Obraz(Lista::Drewno_dodatki, baza + 1 + v, x0 + 7 + 41 * ((v - 1) % 5), y0 + 132 + 41 * ((v - 1) / 5));
}

}  // namespace tarsel
