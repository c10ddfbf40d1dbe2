/*
 * Builds the screen-reader text for a board cell. MiejscaPola takes each grid digit 1..9 set in
 * the cell's Kwadrat code and finds the cell's row and column there by walking left and up while
 * the neighbour stays in that grid. PolozeniePola joins those places, TrescPola describes the cell
 * from Wyglad, and NazwaPola puts the two together with a colon.
 */
#include "ui/opis_pola.h"

#include "board/kody.h"
#include "board/rodzaje.h"
#include "techniki/nazwy_pol.h"

namespace tarsel {

namespace {

// False off the board, so the walks in Miejsce stop at its edge; otherwise bit siatka of the
// cell's code digits says whether the cell is in that grid.
bool WSiatce(const Model& m, int siatka, int x, int y) {
  return x >= 0 && y >= 0 && x < Bok && y < Bok && (CyfryKodu(m.Kwadrat[x][y]) & (1u << siatka)) != 0;
}

// A grid is a 9 x 9 square: its first column and row are where the cell's
// row and column leave the grid.
MiejsceWSiatce Miejsce(const Model& m, int siatka, Pole p) {
  int x0 = p.x, y0 = p.y;
  while (WSiatce(m, siatka, x0 - 1, p.y)) --x0;
  while (WSiatce(m, siatka, p.x, y0 - 1)) --y0;
  // Example: cell x 10, y 4 whose grid starts at x0 6, y0 0 gives row 5, column 5; the row comes
  // from y, the column from x.
  return {siatka, p.y - y0 + 1, p.x - x0 + 1};
}

// Values in the player's symbols: letters A..I for letters, else digits.
std::string Symbole(ZbiorCyfr z, int rodz_znakow) {
  std::string t;
  // Each set bit adds its symbol, with spaces between: values 1, 4 and 7 give "1 4 7".
  for (int v = 1; v <= 9; ++v)
    if (z & Bit(v)) t += (t.empty() ? "" : " ") + Symbol(v, rodz_znakow == 1);
  return t;
}

}  // namespace

std::vector<MiejsceWSiatce> MiejscaPola(const Model& m, Pole p) {
  std::vector<MiejsceWSiatce> miejsca;
  // A dead cell is in no grid, so the list stays empty and PolozeniePola gives an empty string.
  if (!m.Zywe(p)) return miejsca;
  for (int siatka = 1; siatka <= 9; ++siatka)
    if (WSiatce(m, siatka, p.x, p.y)) miejsca.push_back(Miejsce(m, siatka, p));
  return miejsca;
}

std::string PolozeniePola(const Model& m, int rodzaj, Pole p) {
  // A nonzero layout for the kind puts the grid number before each place.
  const bool kilka = UkladRodzaju(rodzaj) != 0;
  std::string t;
  for (const MiejsceWSiatce& w : MiejscaPola(m, p)) {
    if (!t.empty()) t += ", ";
    if (kilka) t += "diagram " + std::to_string(w.siatka) + ", ";
    t += "wiersz " + std::to_string(w.wiersz) + ", kolumna " + std::to_string(w.kolumna);
  }
  return t;
}

std::string TrescPola(const Model& m, const OpcjeRysowania& o, Pole p) {
  const WygladPola w = Wyglad(m, o, p.x, p.y);
  if (w.wartosc > 0) {
    std::string t = Symbol(w.wartosc, o.rodz_znakow == 1);
    if (w.stala) t += ", podana";
    if (w.konflikt) t += ", konflikt";
    return t;
  }
  std::string t = "pusta";
  // The values are called candidates when hints are shown or a candidate set is passed, and notes
  // otherwise.
  const bool kandydaci = o.pokaz_podpowiedzi || o.kandydaci != nullptr;
  if (w.notatki != 0) t += (kandydaci ? ", kandydaci " : ", notatki ") + Symbole(w.notatki, o.rodz_znakow);
  if (w.brakKandydatow) t += ", brak kandydatów";
  return t;
}

std::string NazwaPola(const Model& m, int rodzaj, const OpcjeRysowania& o, Pole p) {
  return PolozeniePola(m, rodzaj, p) + ": " + TrescPola(m, o, p);
}

}  // namespace tarsel
