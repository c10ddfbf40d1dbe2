#include "boardgen/generator.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include "board/solver.h"
#include "boardgen/losowanie.h"
#include "ksztalty/ksztalty.h"

namespace tarsel {

namespace {

Model ZbudujKsztalt(int rodzaj) {
  Model m;
  UstawKsztalt(m, rodzaj);
  return m;
}

}  // namespace

std::uint32_t ZiarnoPlanszy(std::uint32_t bazowe, int rodzaj, int trudnosc, int indeks, int powtorka) {
  return Mieszaj({bazowe, static_cast<std::uint64_t>(rodzaj), static_cast<std::uint64_t>(trudnosc),
                  static_cast<std::uint64_t>(indeks), static_cast<std::uint64_t>(powtorka)});
}

void WpiszDoModelu(const Graf& g, const Cyfrowka& dane, Model& m) {
  m.Plansza = {};
  m.Stale = {};
  for (int c = 0; c < g.Pola(); ++c) {
    const auto [x, y] = g.pola[c];
    m.Plansza[x][y] = dane[c];
    m.Stale[x][y] = dane[c] != 0 ? 1 : 0;
  }
}

Generator::Generator(int rodzaj)
    : rodzaj_(rodzaj), ksztalt_(ZbudujKsztalt(rodzaj)), graf_(ksztalt_), dokladny_(graf_), ocena_(graf_) {}

bool Generator::Zostaje(const Cyfrowka& dane, int trudnosc) {
  if (ocena_.Ocen(dane, Technika::Ukryty).rozwiazana) return true;
  return trudnosc == 1 && ocena_.Ocen(dane).rozwiazana;
}

bool Generator::Jedyne(const Cyfrowka& dane) {
  // A proof that takes long is not waited for.
  return dokladny_.Policz(dane, 2, nullptr, 2000) == 1 && !dokladny_.Przerwano();
}

Wygenerowana Generator::Generuj(int trudnosc, std::uint32_t ziarno) {
  std::mt19937 los(ziarno);
  std::vector<int> kolejnosc(graf_.Pola());
  for (;;) {
    Wygenerowana w;
    w.ziarno = ziarno;
    if (!dokladny_.Wypelnij(los, w.rozwiazanie))
      throw std::runtime_error("no complete grid for kind " + std::to_string(rodzaj_));
    w.dane = w.rozwiazanie;
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    Tasuj(kolejnosc, los);
    // Givens are taken away while the board stays within the difficulty; a
    // TRUDNY board is the first one on the way that the rater's techniques
    // no longer finish but that keeps one solution and that the game's
    // solver solves.
    bool trudna = false;
    for (int c : kolejnosc) {
      const std::uint8_t cyfra = w.dane[c];
      w.dane[c] = 0;
      if (Zostaje(w.dane, std::min(trudnosc, 1))) continue;
      if (trudnosc == 2 && Jedyne(w.dane) && GraRozwiazuje(w.dane, w.rozwiazanie)) {
        trudna = true;
        break;
      }
      w.dane[c] = cyfra;
    }
    if (trudnosc == 2 && !trudna) continue;
    const Wynik ocena = ocena_.Ocen(w.dane);
    if (ocena.Trudnosc() != trudnosc) continue;
    if (dokladny_.Policz(w.dane, 2) != 1 || !GraRozwiazuje(w.dane, w.rozwiazanie)) continue;
    w.trudnosc = trudnosc;
    w.technika = ocena.najtrudniejsza;
    return w;
  }
}

bool Generator::GraRozwiazuje(const Cyfrowka& dane, const Cyfrowka& rozwiazanie) const {
  Model m = ksztalt_;
  WpiszDoModelu(graf_, dane, m);
  Solver s(m);
  s.Rodzaj = rodzaj_;
  s.RozwiazOdStalych();
  if (s.Przerwij) return false;
  for (int c = 0; c < graf_.Pola(); ++c)
    if (m.Plansza[graf_.pola[c].x][graf_.pola[c].y] != rozwiazanie[c]) return false;
  return true;
}

}  // namespace tarsel
