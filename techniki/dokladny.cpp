/*
 * Solves by copying the state, propagating singles and branching on the open cell with the fewest
 * candidates. The members hold the solution limit, the remaining work, an optional random engine
 * and where the first solution goes. Policz and Wypelnij reset all of them before each Szukaj.
 */
#include "techniki/dokladny.h"

#include "techniki/losowanie.h"

namespace tarsel {

void Dokladny::Szukaj(const Stan& poczatek) {
  // Every call uses up one unit of work, even one that fails at once, so praca_ counts search
  // nodes; once it is below zero, Przerwano reports true.
  if (znalezione_ >= limit_ || --praca_ < 0) return;
  Stan s = poczatek;
  if (!s.Propaguj()) return;
  if (s.Wolne() == 0) {
    if (znalezione_++ == 0 && pierwsze_) *pierwsze_ = s.Wartosci();
    return;
  }
  int wybrane = -1;
  // 10 is above the nine possible candidates, so the first open cell found beats it.
  int najmniej = 10;
  for (int c = 0; c < g_.Pola(); ++c)
    if (s.Wartosc(c) == 0 && Ile(s.Kandydaci(c)) < najmniej) {
      najmniej = Ile(s.Kandydaci(c));
      wybrane = c;
    }
  std::vector<int> kolejnosc;
  for (int d = 1; d <= 9; ++d)
    if (s.Kandydaci(wybrane) & (1u << d)) kolejnosc.push_back(d);
  if (los_) Tasuj(kolejnosc, *los_);
  for (int d : kolejnosc) {
    Stan t = s;
    if (t.Przypisz(wybrane, d)) Szukaj(t);
    if (znalezione_ >= limit_ || praca_ < 0) return;
  }
}

int Dokladny::Policz(const Cyfrowka& dane, int limit, Cyfrowka* rozwiazanie, long praca) {
  limit_ = limit;
  znalezione_ = 0;
  // A negative work limit means no limit in practice: 2^60 nodes.
  praca_ = praca < 0 ? 1L << 60 : praca;
  los_ = nullptr;
  pierwsze_ = rozwiazanie;
  Stan s;
  if (s.Ustaw(g_, dane)) Szukaj(s);
  return znalezione_;
}

bool Dokladny::Wypelnij(std::mt19937& los, Cyfrowka& siatka) {
  // A bad early choice can trap the search; a fresh start is cheaper.
  for (int proba = 0; proba < 100; ++proba) {
    limit_ = 1;
    znalezione_ = 0;
    // A budget of 2000 nodes per try, with the digit order shuffled by los in every branch.
    praca_ = 2000;
    los_ = &los;
    pierwsze_ = &siatka;
    Stan s;
    s.Ustaw(g_, Cyfrowka(g_.Pola(), 0));
    Szukaj(s);
    los_ = nullptr;
    if (znalezione_ == 1) return true;
  }
  return false;
}

}  // namespace tarsel
