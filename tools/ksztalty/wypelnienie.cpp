#include "ksztalty/wypelnienie.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/sasiedzi.h"
#include "ksztalty/ksztalty.h"

namespace tarsel {

namespace {

// Depth-first filling, most constrained cell first, digits in random order.
class Wypelniacz {
 public:
  Wypelniacz(const Model& m, std::mt19937& los) : los_(los) {
    for (int x = 0; x < Bok; ++x)
      for (int y = 0; y < Bok; ++y)
        if (m.Zywe(x, y)) pola_.push_back({x, y});
    const std::size_t n = pola_.size();
    sasiedzi_.resize(n);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j)
        if (i != j && Sasiedzi(m, pola_[i], pola_[j])) sasiedzi_[i].push_back(static_cast<int>(j));
  }

  bool Wypelnij(Model& m, long limit) {
    cyfry_.assign(pola_.size(), 0);
    licznik_.assign(pola_.size(), {});
    praca_ = limit;
    if (!Krok()) return false;
    m.Rozwiazanie = {};
    for (std::size_t i = 0; i < pola_.size(); ++i) m.Rozwiazanie[pola_[i].x][pola_[i].y] = cyfry_[i];
    return true;
  }

 private:
  ZbiorCyfr Wolne(std::size_t i) const {
    ZbiorCyfr wolne = 0;
    for (int d = 1; d <= 9; ++d)
      if (licznik_[i][d] == 0) wolne |= Bit(d);
    return wolne;
  }

  void Ustaw(std::size_t i, int d, int zmiana) {
    for (int s : sasiedzi_[i]) licznik_[s][d] += zmiana;
  }

  bool Krok() {
    if (--praca_ < 0) return false;
    std::size_t wybrane = pola_.size();
    int najmniej = 10;
    for (std::size_t i = 0; i < pola_.size(); ++i) {
      if (cyfry_[i] != 0) continue;
      const int ile = std::popcount(static_cast<unsigned>(Wolne(i)));
      if (ile < najmniej) {
        najmniej = ile;
        wybrane = i;
      }
    }
    if (wybrane == pola_.size()) return true;
    std::array<int, 9> kolejnosc{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::shuffle(kolejnosc.begin(), kolejnosc.end(), los_);
    const ZbiorCyfr wolne = Wolne(wybrane);
    for (int d : kolejnosc) {
      if (!(wolne & Bit(d))) continue;
      cyfry_[wybrane] = d;
      Ustaw(wybrane, d, 1);
      if (Krok()) return true;
      Ustaw(wybrane, d, -1);
      cyfry_[wybrane] = 0;
    }
    return false;
  }

  std::mt19937& los_;
  std::vector<Pole> pola_;
  std::vector<std::vector<int>> sasiedzi_;
  std::vector<int> cyfry_;
  std::vector<std::array<int, 10>> licznik_;
  long praca_ = 0;
};

}  // namespace

bool WypelnijLosowo(Model& m, std::mt19937& los) {
  Wypelniacz w(m, los);
  // A bad early choice can trap the search; a fresh random start is cheaper.
  for (int proba = 0; proba < 50; ++proba)
    if (w.Wypelnij(m, 50000)) return true;
  m.Rozwiazanie = {};
  return false;
}

Model LosowaPlansza(int rodzaj, double puste, std::mt19937& los) {
  Model m;
  UstawKsztalt(m, rodzaj);
  if (!WypelnijLosowo(m, los)) throw std::runtime_error("no complete grid for kind " + std::to_string(rodzaj));
  std::bernoulli_distribution pusta(puste);
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) {
      if (!m.Zywe(x, y)) continue;
      m.Plansza[x][y] = pusta(los) ? 0 : m.Rozwiazanie[x][y];
      m.Stale[x][y] = m.Plansza[x][y] != 0 ? 1 : 0;
    }
  m.Rozwiazanie = {};
  return m;
}

}  // namespace tarsel
