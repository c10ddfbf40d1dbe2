#include "board/nawigacja.h"

namespace tarsel {

namespace {

constexpr int Pol = Bok * Bok;

// Position of a cell in one of the two scan orders, and back.
Pole WKolejnosci(int i, bool czytania) {
  return czytania ? Pole{i % Bok, i / Bok} : Pole{i / Bok, i % Bok};
}
int Indeks(Pole p, bool czytania) { return czytania ? p.y * Bok + p.x : p.x * Bok + p.y; }

// The first live cell strictly after (krok 1) or before (krok -1) p in the
// order, wrapping around; p itself when no cell is live.
Pole Szukaj(const Model& m, Pole p, bool czytania, int krok) {
  const int start = Indeks(p, czytania);
  for (int n = 1; n <= Pol; ++n) {
    const int i = ((start + krok * n) % Pol + Pol) % Pol;
    const Pole q = WKolejnosci(i, czytania);
    if (m.Zywe(q)) return q;
  }
  return p;
}

}  // namespace

Pole PoleWPunkcie(const Model& m, const PolaEkranu& pola, int px, int py) {
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) {
      if (!m.Zywe(x, y)) continue;
      const KwadratPola& k = pola[x][y];
      if (k.X <= px && px <= k.X + k.Rozmiar && k.Y <= py && py <= k.Y + k.Rozmiar) return {x, y};
    }
  return {-1, -1};
}

Pole NastepnePole(const Model& m, Pole p) { return Szukaj(m, p, true, 1); }
Pole PoprzedniePole(const Model& m, Pole p) { return Szukaj(m, p, true, -1); }
Pole NastepnePoleWKolumnie(const Model& m, Pole p) { return Szukaj(m, p, false, 1); }
Pole PoprzedniePoleWKolumnie(const Model& m, Pole p) { return Szukaj(m, p, false, -1); }

}  // namespace tarsel
