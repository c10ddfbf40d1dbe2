// The game's solver and its transcription (Wyrocznia) on copies of one
// position, driven in step: every operation runs on both, then the two
// states are compared whole.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/model.h"
#include "board/solver.h"
#include "oracle/porownanie.h"
#include "oracle/wyrocznia.h"

namespace tarsel::test {

// One solver operation, written once and run on either implementation.
// The result is what the operation returns (0 for those returning nothing).
struct Operacja {
  std::string nazwa;
  std::function<int(Solver&)> naSolverze;
  std::function<int(Wyrocznia&)> naWyroczni;
  // Whether the operation is meaningful in the transcription's state; null
  // when it always is.
  std::function<bool(const Wyrocznia&)> mozna;
};

template <typename F>
Operacja Op(std::string nazwa, F f, std::function<bool(const Wyrocznia&)> mozna = {}) {
  return {std::move(nazwa), [f](Solver& s) { return f(s); }, [f](Wyrocznia& w) { return f(w); }, std::move(mozna)};
}

// A live cell of Rozwiazanie is empty: a guess then has a cell to choose.
inline bool JestPustePole(const Wyrocznia& w) {
  for (int x = 0; x < Wyrocznia::N; ++x)
    for (int y = 0; y < Wyrocznia::N; ++y)
      if (w.Kwadrat[x][y] != 0 && w.Rozwiazanie[x][y] == 0) return true;
  return false;
}

// Every operation of the solver, internal steps included.
inline const std::vector<Operacja>& WszystkieOperacje() {
  static const std::vector<Operacja> operacje = {
      Op("SkanujSasiadow", [](auto& s) { return s.SkanujSasiadow(), 0; }),
      Op("LiczKandydatow(true)", [](auto& s) { return s.LiczKandydatow(true), 0; }),
      Op("LiczKandydatow(false)", [](auto& s) { return s.LiczKandydatow(false), 0; }),
      Op("PojedynczyKandydat", [](auto& s) { return s.PojedynczyKandydat(), 0; }),
      Op("UkrytyWBloku", [](auto& s) { return s.UkrytyWBloku(), 0; }),
      Op("UkrytyWLinii", [](auto& s) { return s.UkrytyWLinii(), 0; }),
      // Placing needs a single found before: a digit to place.
      Op("Wstaw", [](auto& s) { return s.Wstaw(), 0; },
         [](const Wyrocznia& w) { return !w.ZnalezionaCyfra.empty(); }),
      Op("KrokLogiczny", [](auto& s) { return static_cast<int>(s.KrokLogiczny()); }),
      Op("Propaguj", [](auto& s) { return s.Propaguj(), 0; }),
      Op("NajmniejKandydatow", [](auto& s) { return s.NajmniejKandydatow(), 0; }),
      Op("Zgadnij", [](auto& s) { return s.Zgadnij(), 0; }, JestPustePole),
      Op("WrocDoProby", [](auto& s) { return s.WrocDoProby(), 0; }),
      Op("ZdejmijWpis", [](auto& s) { return s.ZdejmijWpis(), 0; }),
      Op("PrzygotujSzukanie", [](auto& s) { return s.PrzygotujSzukanie(), 0; }),
      Op("Szukaj", [](auto& s) { return s.Szukaj(), 0; }, JestPustePole),
      Op("OdswiezPodpowiedzi", [](auto& s) { return s.OdswiezPodpowiedzi(), 0; }),
      Op("SprawdzKoniec", [](auto& s) { return s.SprawdzKoniec(); }),
      Op("RozwiazZPlanszy", [](auto& s) { return s.RozwiazZPlanszy(), 0; }),
      Op("RozwiazOdStalych", [](auto& s) { return s.RozwiazOdStalych(), 0; }),
  };
  return operacje;
}

inline const Operacja& Znajdz(const std::string& nazwa) {
  for (const auto& o : WszystkieOperacje())
    if (o.nazwa == nazwa) return o;
  throw std::invalid_argument("no operation " + nazwa);
}

class Para {
 public:
  Para(const Model& m, int rodzaj) : m_(std::make_unique<Model>(m)), s_(*m_) {
    s_.Rodzaj = rodzaj;
    w_.Rodzaj = rodzaj;
    Wczytaj(w_, *m_);
  }

  // Runs o on both sides; returns the differences found afterwards, empty
  // when the two agree on the result and on the whole state.
  std::string Wykonaj(const Operacja& o) {
    const int wynikSolvera = o.naSolverze(s_);
    const int wynikWyroczni = o.naWyroczni(w_);
    std::string r = RozniceSolvera(w_, s_, *m_);
    if (wynikSolvera != wynikWyroczni)
      r += o.nazwa + " returned " + std::to_string(wynikWyroczni) + " in the transcription, " +
           std::to_string(wynikSolvera) + " in the solver\n";
    return r;
  }

  // Writes a digit into a board layer of both sides.
  void UstawPlansze(Pole p, int d) { m_->Plansza[p.x][p.y] = w_.Plansza[p.x][p.y] = d; }
  void UstawRozwiazanie(Pole p, int d) { m_->Rozwiazanie[p.x][p.y] = w_.Rozwiazanie[p.x][p.y] = d; }

  const Model& M() const { return *m_; }
  const Solver& S() const { return s_; }
  const Wyrocznia& W() const { return w_; }

 private:
  std::unique_ptr<Model> m_;
  Solver s_;
  Wyrocznia w_;
};

}  // namespace tarsel::test
