/*
 * Draws one board cell as layered images: a background chosen by the cell's colour zone, then
 * either the symbol of its value or its notes and a no-candidate mark. Wyglad decides what the
 * cell shows from the model and the player's options. RysujPole then picks the image lists and
 * indexes that fit the board's layout. Nothing is drawn while the canvas is not ready.
 */
#include "ui/rysuj_pole.h"

#include "board/rodzaje.h"
#include "ui/indeksy.h"

namespace tarsel {

namespace {

Wariant WariantWartosci(bool stala, bool konflikt) {
  if (stala) return konflikt ? Wariant::StalaKonflikt : Wariant::Stala;
  return konflikt ? Wariant::GraczaKonflikt : Wariant::Gracza;
}

// Digits 1..9 of a note string; other characters are ignored.
ZbiorCyfr CyfryNotatek(const std::string& notatki) {
  ZbiorCyfr z = 0;
  for (char c : notatki)
    if (c >= '1' && c <= '9') z |= Bit(c - '0');
  return z;
}

}  // namespace

WygladPola Wyglad(const Model& m, const OpcjeRysowania& o, int x, int y) {
  WygladPola w;
  w.wartosc = m.Plansza[x][y];
  w.stala = m.Stale[x][y] != 0;
  w.konflikt = m.Konflikty[x][y] != 0 && o.pokaz_konflikty;
  // An explicit candidate layer wins over hints, and hints win over the player's notes.
  w.notatki = o.kandydaci          ? (*o.kandydaci)[x][y]
              : o.pokaz_podpowiedzi ? m.Kandydaci[x][y]
                                    : CyfryNotatek(m.Notatki[x][y]);
  // The no-candidate mark comes only with the model's hints, never with an explicit layer.
  w.brakKandydatow = o.pokaz_podpowiedzi && !o.kandydaci && m.BezKandydatow[x][y] == 1;
  return w;
}

void RysujPole(Plotno& p, const Model& m, int rodzaj, const PolaEkranu& pola, const OpcjeRysowania& o, int x,
               int y) {
  if (!p.Gotowe()) return;
  const Lista symbole = ObrazySymboli(rodzaj, o.rodz_znakow);
  int a = m.StrefaKolor[x][y];
  // A zone below 1 is not a live cell and draws nothing.
  if (a < 1) return;
  const int X = pola[x][y].X;
  const int Y = pola[x][y].Y;
  const WygladPola w = Wyglad(m, o, x, y);
  const int v = w.wartosc;
  const int uklad = UkladRodzaju(rodzaj);

  int blok;
  if (uklad == 0) {
    p.Obraz(Lista::Drewno_kolory, a - 1, X, Y);
    // The background is indexed by the zone before the symbol block is clamped, so zone 12 draws
    // background 11 and symbols of block 1.
    if (a > 9) a = 1;
    blok = a;
  } else {
    p.Obraz(ObrazyPlanszy(rodzaj), IndeksTlaPola(uklad, a), X, Y);
    // With colour symbols, zone 2 takes block 1 and every other zone takes block 2; otherwise
    // zones 1 and 2 keep their own block and higher zones take block 1.
    if (o.rodz_znakow == 2)
      blok = a == 2 ? 1 : 2;
    else
      blok = a > 2 ? 1 : a;
  }

  if (v >= 1) {
    p.Obraz(symbole, IndeksSymbolu(uklad, blok, WariantWartosci(w.stala, w.konflikt), v), X, Y);
    // A value hides both the notes and the no-candidate mark.
    return;
  }
  for (int n = 1; n <= 9; ++n)
    if (w.notatki & Bit(n)) p.Obraz(symbole, IndeksSymbolu(uklad, blok, Wariant::Notatka, n), X, Y);
  if (!w.brakKandydatow) return;
  if (uklad == 0)
    p.Obraz(Lista::Drewno_kolory, a + 8, X, Y);
  else
    p.Obraz(symbole, IndeksBrakuKandydatow(uklad, blok), X, Y);
}

void pokaz_cyfre_zegara(Plotno& p, int x, int y, int numerek) {
  if (!p.Gotowe()) return;
  // The ten digits lie in a row starting at dodatki::Zegar.
  p.Obraz(Lista::Drewno_dodatki, dodatki::Zegar + numerek, x, y);
}

}  // namespace tarsel
