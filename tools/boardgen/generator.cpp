#include "boardgen/generator.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include "board/solver.h"
#include "techniki/losowanie.h"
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

Technika NajwyzejDlaTrudnosci(int trudnosc) {
  static constexpr Technika najwyzej[] = {Technika::Ukryty, Technika::UkrytaCzworka, Technika::XYLancuch};
  return najwyzej[trudnosc];
}

Generator::Generator(int rodzaj)
    : rodzaj_(rodzaj), ksztalt_(ZbudujKsztalt(rodzaj)), graf_(ksztalt_), dokladny_(graf_), ocena_(graf_) {}

Wygenerowana Generator::Generuj(int trudnosc, std::uint32_t ziarno) {
  std::mt19937 los(ziarno);
  const Technika najwyzej = NajwyzejDlaTrudnosci(trudnosc);
  std::vector<int> kolejnosc(graf_.Pola());
  for (;;) {
    Wygenerowana w;
    w.ziarno = ziarno;
    if (!dokladny_.Wypelnij(los, w.rozwiazanie))
      throw std::runtime_error("no complete grid for kind " + std::to_string(rodzaj_));
    w.dane = w.rozwiazanie;
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    Tasuj(kolejnosc, los);
    int danych = graf_.Pola();
    const int zostaw =
        trudnosc == 0 ? NajmniejDanychLatwej(graf_.Pola()) + static_cast<int>(Losuj(los, 5)) : 0;
    // A given goes when the rater still finishes the board with the
    // techniques of the difficulty (so it keeps one solution) and the game's
    // solver still solves it (a board of naked singles it always solves).
    // Once the board needs a technique of its difficulty, it must keep
    // needing one: a board is made harder, never drawn again for that.
    bool osiagnieta = false;
    for (int c : kolejnosc) {
      if (danych <= zostaw) break;
      const std::uint8_t cyfra = w.dane[c];
      w.dane[c] = 0;
      const Wynik ocena = ocena_.Ocen(w.dane, najwyzej);
      if (ocena.rozwiazana && (!osiagnieta || ocena.Trudnosc() == trudnosc) &&
          (ocena.najtrudniejsza == Technika::Pojedynczy || GraRozwiazuje(w.dane, w.rozwiazanie))) {
        --danych;
        osiagnieta = ocena.Trudnosc() == trudnosc;
      } else {
        w.dane[c] = cyfra;
      }
    }
    const Wynik ocena = ocena_.Ocen(w.dane);
    if (ocena.Trudnosc() != trudnosc) continue;
    if (ocena.rozwiazanie != w.rozwiazanie) throw std::logic_error("the rater finished a board wrongly");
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
