// The solver against its plain transcription: the candidate pass and a whole
// solve from the player's board, on a 9 x 9 board and on five-grid boards
// (one with 60 % of its cells empty, one empty: the longest solve we know).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "board/model.h"
#include "board/solver.h"
#include "ksztalty/wypelnienie.h"
#include "oracle/porownanie.h"
#include "oracle/wyrocznia.h"

namespace tarsel {
namespace {

struct Pozycja {
  const char* nazwa;
  int rodzaj;
  double puste;  // share of empty cells
  unsigned ziarno;
};

constexpr Pozycja Pozycje[] = {
    {"standard", 1, 0.6, 10},
    {"samurai", 9, 0.6, 90},
    {"samurai_empty", 9, 1.0, 90},
};

Model Plansza(const Pozycja& p) {
  std::mt19937 los(p.ziarno);
  return LosowaPlansza(p.rodzaj, p.puste, los);
}

// The game's solver with a model of its own.
struct Szybki {
  Szybki(const Model& m, int rodzaj) : model(std::make_unique<Model>(m)), solver(*model) {
    solver.Rodzaj = rodzaj;
    KopiujDoRozwiazania(*model);
  }
  Solver& operator*() { return solver; }
  std::unique_ptr<Model> model;
  Solver solver;
};

struct Transkrypcja {
  Transkrypcja(const Model& m, int rodzaj) {
    w.Rodzaj = rodzaj;
    Wczytaj(w, m);
    w.KopiujDoRozwiazania();
  }
  Wyrocznia& operator*() { return w; }
  Wyrocznia w;
};

template <typename T>
void LiczKandydatow(benchmark::State& stan, const Pozycja& p) {
  T t(Plansza(p), p.rodzaj);
  for (auto _ : stan) {
    (*t).LiczKandydatow(false);
    benchmark::DoNotOptimize((*t).IleOtwartych);
  }
}

template <typename T>
void RozwiazZPlanszy(benchmark::State& stan, const Pozycja& p) {
  T t(Plansza(p), p.rodzaj);
  for (auto _ : stan) {
    (*t).RozwiazZPlanszy();
    benchmark::DoNotOptimize((*t).Przerwij);
  }
  stan.counters["solved"] = (*t).Przerwij ? 0 : 1;
  stan.counters["trail"] = static_cast<double>((*t).Sciezka.size());
}

template <typename T>
void Zarejestruj(const char* nazwa) {
  for (const Pozycja& p : Pozycje) {
    const std::string koniec = std::string("/") + nazwa + "/" + p.nazwa;
    benchmark::RegisterBenchmark(("LiczKandydatow" + koniec).c_str(), LiczKandydatow<T>, p)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("RozwiazZPlanszy" + koniec).c_str(), RozwiazZPlanszy<T>, p)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace
}  // namespace tarsel

int main(int argc, char** argv) {
  tarsel::Zarejestruj<tarsel::Szybki>("solver");
  tarsel::Zarejestruj<tarsel::Transkrypcja>("transcription");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
