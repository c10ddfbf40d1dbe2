// The game's solver against its plain transcription, on many positions of
// every kind: after each operation the two states must be identical.
// Every position comes from a fixed seed, printed with the board on failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "board/kody.h"
#include "board/rodzaje.h"
#include "ksztalty/ksztalty.h"
#include "ksztalty/rysunek.h"
#include "ksztalty/wypelnienie.h"
#include "para_solverow.h"

namespace tarsel::test {
namespace {

constexpr unsigned Ziarno = 20240611;

std::vector<Pole> ZywePola(const Model& m) {
  std::vector<Pole> pola;
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y)
      if (m.Zywe(x, y)) pola.push_back({x, y});
  return pola;
}

Pole Losowe(const std::vector<Pole>& pola, std::mt19937& los) {
  return pola[std::uniform_int_distribution<std::size_t>(0, pola.size() - 1)(los)];
}

int LosowaCyfra(std::mt19937& los, int od = 1) { return std::uniform_int_distribution<int>(od, 9)(los); }

// Whether the digits of Plansza hold two equal peers (asked of the fast
// solver: only used to shape inputs, never to judge results).
bool MaKonflikt(const Model& m) {
  Model kopia = m;
  Solver s(kopia);
  KopiujDoRozwiazania(kopia);
  s.SkanujSasiadow();
  return s.JestKonflikt;
}

void UstawStale(Model& m) {
  for (Pole p : ZywePola(m)) m.Stale[p.x][p.y] = m.Plansza[p.x][p.y] != 0 ? 1 : 0;
}

// Rewrites `ile` givens with other digits where that makes no two equal
// peers: the position usually has no solution left, but shows no conflict.
void ZmienStale(Model& m, int ile, std::mt19937& los) {
  const auto pola = ZywePola(m);
  for (int zmienione = 0, proby = 0; zmienione < ile && proby < 2000; ++proby) {
    const Pole p = Losowe(pola, los);
    int& c = m.Plansza[p.x][p.y];
    const int stara = c;
    if (stara == 0) continue;
    c = LosowaCyfra(los);
    if (c == stara || MaKonflikt(m))
      c = stara;
    else
      ++zmienione;
  }
}

std::string Opis(unsigned ziarno, int rodzaj, const Model& m) {
  return "seed " + std::to_string(ziarno) + ", kind " + std::to_string(rodzaj) + ", board:\n" +
         Rysuj(m, m.Plansza);
}

// How searches ended, read from the transcription after RozwiazZPlanszy.
struct Wyniki {
  int rozwiazane = 0;     // solved
  int zgadywane = 0;      // solved after a guess among several candidates
  int konflikty = 0;      // stopped at once on two equal peers
  int limitIteracji = 0;  // the 300-iteration cap
  int limitCofniec = 0;   // five backtracks without a new candidate
  int inne = 0;           // any other unsolvable end

  void Dodaj(const Wyrocznia& w) {
    if (w.JestKonflikt) {
      ++konflikty;
    } else if (!w.Przerwij) {
      ++rozwiazane;
      for (const auto& wpis : w.Sciezka)
        if (const auto spacja = wpis.find(' '); spacja != std::string::npos && wpis.size() > spacja + 2) {
          ++zgadywane;
          break;
        }
    } else if (w.Iteracje == 300) {
      ++limitIteracji;
    } else if (w.IleCofniec >= 5) {
      ++limitCofniec;
    } else {
      ++inne;
    }
  }

  std::string Tekst() const {
    return "solved " + std::to_string(rozwiazane) + " (after a real guess " + std::to_string(zgadywane) +
           "), conflict " + std::to_string(konflikty) + ", 300 iterations " + std::to_string(limitIteracji) +
           ", 5 backtracks " + std::to_string(limitCofniec) + ", other " + std::to_string(inne);
  }
};

// Runs the named operations in order on both sides, comparing after each.
// Returns false, with a failure reported, at the first disagreement.
bool Przebieg(Para& p, const std::vector<std::string>& nazwy, const std::string& opis, Wyniki* wyniki = nullptr) {
  for (const auto& n : nazwy) {
    const Operacja& o = Znajdz(n);
    if (o.mozna && !o.mozna(p.W())) {
      ADD_FAILURE() << n << " has nothing to work on here\n" << opis;
      return false;
    }
    const std::string r = p.Wykonaj(o);
    if (!r.empty()) {
      ADD_FAILURE() << "after " << n << ":\n" << r << opis;
      return false;
    }
    if (wyniki && n == "RozwiazZPlanszy") wyniki->Dodaj(p.W());
  }
  return true;
}

// What the game does with a board: marks, completion check, solving from the
// player's board and from the givens, then marks again on the result.
const std::vector<std::string> PelnaGra = {"OdswiezPodpowiedzi", "SprawdzKoniec", "RozwiazZPlanszy",
                                            "RozwiazOdStalych",   "SprawdzKoniec", "OdswiezPodpowiedzi"};

TEST(PorownanieSolvera, KazdyRodzajOdPelnejDoPustej) {
  Wyniki wyniki;
  unsigned ziarno = Ziarno;
  for (int rodzaj = 1; rodzaj <= 10; ++rodzaj)
    for (double puste : {0.0, 0.3, 0.5, 0.65}) {
      std::mt19937 los(++ziarno);
      const Model m = LosowaPlansza(rodzaj, puste, los);
      Para p(m, rodzaj);
      if (!Przebieg(p, PelnaGra, Opis(ziarno, rodzaj, m), &wyniki)) return;
      if (puste == 0.0) {
        // A full correct board: nothing to search, and solvable.
        EXPECT_EQ(p.W().IleNaStarcie, 0) << Opis(ziarno, rodzaj, m);
        EXPECT_FALSE(p.W().Przerwij) << Opis(ziarno, rodzaj, m);
      }
    }
  std::cout << wyniki.Tekst() << '\n';
  EXPECT_GE(wyniki.rozwiazane, 30) << wyniki.Tekst();
  EXPECT_GT(wyniki.zgadywane, 0) << wyniki.Tekst();
}

TEST(PorownanieSolvera, ZmienioneStaleDajaSprzecznosci) {
  Wyniki wyniki;
  unsigned ziarno = Ziarno + 1000;
  for (int i = 0; i < 30; ++i) {
    const int rodzaj = i % 10 + 1;
    std::mt19937 los(++ziarno);
    Model m = LosowaPlansza(rodzaj, 0.3 + 0.1 * (i % 4), los);
    ZmienStale(m, 1 + i % 3, los);
    Para p(m, rodzaj);
    if (!Przebieg(p, PelnaGra, Opis(ziarno, rodzaj, m), &wyniki)) return;
  }
  std::cout << wyniki.Tekst() << '\n';
  EXPECT_EQ(wyniki.konflikty, 0) << wyniki.Tekst();
  EXPECT_GT(wyniki.limitCofniec, 0) << wyniki.Tekst();
  EXPECT_GT(wyniki.inne + wyniki.limitCofniec, 10) << wyniki.Tekst();
}

TEST(PorownanieSolvera, LosoweWypelnieniaZKonfliktami) {
  Wyniki wyniki;
  unsigned ziarno = Ziarno + 2000;
  for (int i = 0; i < 20; ++i) {
    const int rodzaj = i % 10 + 1;
    std::mt19937 los(++ziarno);
    Model m;
    UstawKsztalt(m, rodzaj);
    const auto pola = ZywePola(m);
    const int ile = static_cast<int>(pola.size()) / (2 + i % 3);
    for (int k = 0; k < ile; ++k) {
      const Pole p = Losowe(pola, los);
      m.Plansza[p.x][p.y] = LosowaCyfra(los);
    }
    UstawStale(m);
    Para p(m, rodzaj);
    if (!Przebieg(p, PelnaGra, Opis(ziarno, rodzaj, m), &wyniki)) return;
  }
  std::cout << wyniki.Tekst() << '\n';
  EXPECT_EQ(wyniki.konflikty, 20) << wyniki.Tekst();
}

TEST(PorownanieSolvera, KonfliktNaPelnejICzesciowejPlanszy) {
  unsigned ziarno = Ziarno + 3000;
  for (int rodzaj = 1; rodzaj <= 10; ++rodzaj)
    for (double puste : {0.0, 0.4}) {
      std::mt19937 los(++ziarno);
      Model m = LosowaPlansza(rodzaj, puste, los);
      // Copy a digit onto another cell of its column within a common grid.
      const auto pola = ZywePola(m);
      Pole a = Losowe(pola, los);
      Pole b = a;
      while (b == a || b.x != a.x || (CyfryKodu(m.Kwadrat[b.x][b.y]) & CyfryKodu(m.Kwadrat[a.x][a.y])) == 0)
        b = Losowe(pola, los);
      m.Plansza[a.x][a.y] = m.Plansza[b.x][b.y] = LosowaCyfra(los);
      UstawStale(m);
      Para p(m, rodzaj);
      const std::string opis = Opis(ziarno, rodzaj, m);
      if (!Przebieg(p, {"RozwiazZPlanszy"}, opis)) return;
      EXPECT_TRUE(p.W().JestKonflikt && p.W().Przerwij && p.W().Sciezka.empty()) << opis;
      if (!Przebieg(p, {"OdswiezPodpowiedzi", "SprawdzKoniec"}, opis)) return;
      EXPECT_EQ(p.W().Konflikty[a.x][a.y] + p.W().Konflikty[b.x][b.y], 2) << opis;
    }
}

// Positions the search gives up on, and after how many loop iterations.
struct Koniec {
  int rodzaj;
  const char* plansza;
  int iteracje;
};

const Koniec Konce[] = {
    // Two cells of row 0 whose only candidate is 9: a contradiction from
    // the start, five backtracks on an empty trail.
    {1,
     "1234567..\n"
     ".........\n"
     ".........\n"
     ".......8.\n"
     ".........\n"
     ".........\n"
     "........8\n",
     5},
    // Sparse boards whose search wanders until the iteration cap.
    {1,
     ".........\n"
     ".........\n"
     "....9....\n"
     "..9..2...\n"
     "......9..\n"
     "...3.8...\n"
     ".....9.4.\n"
     "..1......\n",
     300},
    {4,
     ".96......\n"
     ".........\n"
     ".........\n"
     "3.2......\n"
     ".........\n"
     "....2....\n"
     ".........\n"
     ".........\n"
     "...5..84.\n",
     300},
};

TEST(PorownanieSolvera, GraniceSzukania) {
  for (const Koniec& k : Konce) {
    Model m;
    UstawKsztalt(m, k.rodzaj);
    m.Plansza = Wczytaj(k.plansza);
    UstawStale(m);
    Para p(m, k.rodzaj);
    const std::string opis = Opis(0, k.rodzaj, m);
    if (!Przebieg(p, {"RozwiazZPlanszy"}, opis)) return;
    EXPECT_TRUE(p.W().Przerwij) << opis;
    EXPECT_EQ(p.W().Iteracje, k.iteracje) << opis;
    if (!Przebieg(p, PelnaGra, opis)) return;
  }
}

// Digits put into random cells in random order wherever they make no
// conflict, until no empty cell can take any: every cell left empty has no
// candidate, so the search has nothing to start from.
TEST(PorownanieSolvera, NasyconeWypelnieniaBezKandydatow) {
  unsigned ziarno = Ziarno + 6000;
  for (int rodzaj = 1; rodzaj <= 10; ++rodzaj) {
    std::mt19937 los(++ziarno);
    Model m;
    UstawKsztalt(m, rodzaj);
    auto pola = ZywePola(m);
    std::shuffle(pola.begin(), pola.end(), los);
    for (Pole p : pola) {
      std::vector<int> cyfry = {1, 2, 3, 4, 5, 6, 7, 8, 9};
      std::shuffle(cyfry.begin(), cyfry.end(), los);
      for (int d : cyfry) {
        m.Plansza[p.x][p.y] = d;
        if (!MaKonflikt(m)) break;
        m.Plansza[p.x][p.y] = 0;
      }
    }
    UstawStale(m);
    Para p(m, rodzaj);
    const std::string opis = Opis(ziarno, rodzaj, m);
    if (!Przebieg(p, {"RozwiazZPlanszy"}, opis)) return;
    if (JestPustePole(p.W())) {
      EXPECT_TRUE(p.W().Przerwij) << opis;
    }
    if (!Przebieg(p, PelnaGra, opis)) return;
  }
}

// Boards of no kind: random live cells with random grid, region and extra
// region codes (codes with the digit 0 among them). The rules are the code
// rules alone, so both sides must still agree.
TEST(PorownanieSolvera, LosoweKody) {
  const int kwadraty[] = {1, 1, 1, 2, 2, 3, 12, 21, 13, 31, 23, 123, 10, 102};
  const int strefy[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 34, 10};
  const int dodatkowe[] = {0, 0, 0, 0, 1, 2, 12, 10};
  auto wybierz = [](const auto& tablica, std::mt19937& los) {
    return tablica[std::uniform_int_distribution<std::size_t>(0, std::size(tablica) - 1)(los)];
  };
  unsigned ziarno = Ziarno + 7000;
  for (int i = 0; i < 12; ++i) {
    std::mt19937 los(++ziarno);
    const int rodzaj = i % 2 == 0 ? 1 : Gwiazda;
    const int bok = i < 6 ? 9 : Bok;
    Model m;
    for (int x = 0; x < bok; ++x)
      for (int y = 0; y < bok; ++y) {
        if (std::bernoulli_distribution(0.25)(los)) continue;
        m.Kwadrat[x][y] = wybierz(kwadraty, los);
        m.Strefa[x][y] = wybierz(strefy, los);
        m.StrefaDod[x][y] = wybierz(dodatkowe, los);
        m.StrefaKolor[x][y] = 1;
      }
    const auto pola = ZywePola(m);
    for (std::size_t k = 0; k < pola.size() / 4; ++k) {
      const Pole p = Losowe(pola, los);
      m.Plansza[p.x][p.y] = LosowaCyfra(los);
      if (MaKonflikt(m)) m.Plansza[p.x][p.y] = 0;
    }
    UstawStale(m);
    Para p(m, rodzaj);
    const std::string opis = Opis(ziarno, rodzaj, m);
    if (!Przebieg(p, PelnaGra, opis)) return;
    Para q(m, rodzaj);
    if (!Przebieg(q, {"OdswiezPodpowiedzi", "PojedynczyKandydat", "UkrytyWBloku", "UkrytyWLinii",
                      "KrokLogiczny", "Zgadnij", "Propaguj"},
                  opis))
      return;
  }
}

// Random walks through every operation, internal steps included, from
// random positions, with digits written into the board between steps.
TEST(PorownanieSolvera, LosoweCiagiKrokow) {
  const auto& operacje = WszystkieOperacje();
  std::vector<double> wagi;
  for (const auto& o : operacje) {
    const bool ciezka = o.nazwa == "Propaguj" || o.nazwa == "Szukaj" || o.nazwa.starts_with("Rozwiaz");
    wagi.push_back(ciezka ? 1 : 4);
  }
  const std::size_t wpiszPlansze = wagi.size();
  wagi.push_back(3);
  const std::size_t wpiszRozwiazanie = wagi.size();
  wagi.push_back(3);

  std::vector<int> wykonane(operacje.size(), 0);
  unsigned ziarno = Ziarno + 4000;
  for (int i = 0; i < 60; ++i) {
    const int rodzaj = i % 10 + 1;
    std::mt19937 los(++ziarno);
    Model m = LosowaPlansza(rodzaj, 0.2 + 0.15 * (i % 5), los);
    if (i % 3 == 0) ZmienStale(m, 1, los);
    const auto pola = ZywePola(m);
    Para p(m, rodzaj);
    std::discrete_distribution<std::size_t> wybor(wagi.begin(), wagi.end());
    std::string historia;
    for (int krok = 0; krok < 40; ++krok) {
      const std::size_t k = wybor(los);
      if (k == wpiszPlansze || k == wpiszRozwiazanie) {
        const Pole c = Losowe(pola, los);
        const int d = LosowaCyfra(los, 0);
        if (k == wpiszPlansze)
          p.UstawPlansze(c, d);
        else
          p.UstawRozwiazanie(c, d);
        historia += std::string(k == wpiszPlansze ? "Plansza" : "Rozwiazanie") + "(" + std::to_string(c.x) + "," +
                    std::to_string(c.y) + ")=" + std::to_string(d) + " ";
        continue;
      }
      const Operacja& o = operacje[k];
      if (o.mozna && !o.mozna(p.W())) continue;
      historia += o.nazwa + " ";
      ++wykonane[k];
      const std::string r = p.Wykonaj(o);
      if (!r.empty()) {
        ADD_FAILURE() << "after " << historia << "\n" << r << Opis(ziarno, rodzaj, m);
        return;
      }
    }
  }
  for (std::size_t k = 0; k < operacje.size(); ++k)
    EXPECT_GT(wykonane[k], 0) << operacje[k].nazwa << " never ran";
}

// STAR skips the block technique: a logical step places at most two digits
// there, while the same boards played with the block step place three.
TEST(PorownanieSolvera, GwiazdaPomijaKrokBloku) {
  int trzyBezGwiazdy = 0;
  unsigned ziarno = Ziarno + 5000;
  for (int i = 0; i < 15; ++i) {
    std::mt19937 los(++ziarno);
    const Model m = LosowaPlansza(Gwiazda, 0.35, los);
    for (int rodzaj : {Gwiazda, 1}) {
      Para p(m, rodzaj);
      const std::string opis = Opis(ziarno, rodzaj, m);
      if (!Przebieg(p, {"OdswiezPodpowiedzi", "KrokLogiczny"}, opis)) return;
      const std::size_t postawione = p.W().Sciezka.size();
      if (rodzaj == Gwiazda) {
        EXPECT_LE(postawione, 2u) << opis;
      } else if (postawione == 3) {
        ++trzyBezGwiazdy;
      }
    }
  }
  EXPECT_GT(trzyBezGwiazdy, 0);
}

}  // namespace
}  // namespace tarsel::test
