#include "ui/zaslona.h"

#include <algorithm>
#include <span>

#include "ui/stan_okna.h"

namespace tarsel {

namespace {

constexpr int Krok = 10;
constexpr int Droga = 558;  // t runs from 0 (open) to 558 (closed)

// A piece of Drewno_dodatki at (x, y0 + znak * (t * n / Droga)), truncating;
// n = 0 for a piece that stays.
struct Kawalek {
  int indeks, x, y0, n, znak;
};

// Kinds 1..6: the sheet follows the position itself (-445 + t = P).
constexpr Kawalek Standard[] = {{11, 122, -445, Droga, 1}, {12, 121, 0, 0, 1}};
constexpr Kawalek Double[] = {{36, 88, -285, 370, 1}, {37, 338, 708, 374, -1}, {35, 88, 0, 0, 1}, {38, 338, 707, 0, 1}};
constexpr Kawalek Trio[] = {{28, 63, -238, 291, 1},  {30, 354, 53, 196, 1}, {31, 455, 736, 291, -1},
                            {33, 259, 540, 196, -1}, {27, 61, 0, 0, 1},     {29, 354, 53, 0, 1},
                            {32, 454, 736, 0, 1},    {34, 259, 540, 0, 1}};
constexpr Kawalek Samurai[] = {{39, 62, 53, 0, 1}};
constexpr Kawalek Sohei[] = {{40, 62, 53, 0, 1}};

std::span<const Kawalek> Kawalki(int rodzaj) {
  if (rodzaj == 7) return Double;
  if (rodzaj == 8) return Trio;
  if (rodzaj == 9) return Samurai;
  if (rodzaj == 10) return Sohei;
  return Standard;
}

}  // namespace

void PrzesunZaslone(int rodzaj, bool pauza, int& pozycja) {
  if (rodzaj == 9 || rodzaj == 10) {
    pozycja = pauza ? ZaslonaZamknieta : ZaslonaOtwarta;
    return;
  }
  if (pauza && pozycja < ZaslonaZamknieta) pozycja += Krok;
  if (!pauza && pozycja > ZaslonaOtwarta) pozycja -= Krok;
  pozycja = std::clamp(pozycja, ZaslonaOtwarta, ZaslonaZamknieta);
}

void RysujZaslone(Plotno& p, int rodzaj, int pozycja) {
  if (pozycja <= ZaslonaOtwarta) return;
  const int t = pozycja + 445;
  for (const Kawalek& k : Kawalki(rodzaj))
    p.Obraz(Lista::Drewno_dodatki, k.indeks, k.x, k.y0 + k.znak * (t * k.n / Droga));
}

}  // namespace tarsel
