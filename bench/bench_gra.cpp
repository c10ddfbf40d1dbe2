// What a click can start, on the shipped boards of the multi-grid kinds
// (SAMURAI 9, SOHEI 10), hard difficulty: opening a board, saving, a hint,
// the solvability check and giving up. Each runs on the boards in turn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "game/gra.h"
#include "gra_na_plikach.h"

namespace {

constexpr int Plansz = 16;  // the boards taken in turn

void Otwarcie(benchmark::State& stan) {
  GraNaPlikach g(static_cast<int>(stan.range(0)), 2);
  int nr = 0;
  for (auto _ : stan) g.gra->OtworzNowaGre(nr++ % Plansz);
}

// f runs on a board just opened: only its givens are filled, the first empty
// cell selected, and with wpisz a 1 entered there.
template <typename F>
void NaOtwartej(benchmark::State& stan, F f, bool wpisz = false) {
  GraNaPlikach g(static_cast<int>(stan.range(0)), 2);
  int nr = 0;
  for (auto _ : stan) {
    stan.PauseTiming();
    g.gra->OtworzNowaGre(nr++ % Plansz);
    g.gra->Zaznacz(g.Puste());
    if (wpisz) g.gra->WpiszWartosc(1);
    stan.ResumeTiming();
    f(*g.gra);
  }
}

void Zapis(benchmark::State& stan) {
  NaOtwartej(stan, [](tarsel::Gra& g) { g.ZapiszGre(); }, true);
}
void PodpowiedzLosowa(benchmark::State& stan) {
  NaOtwartej(stan, [](tarsel::Gra& g) { g.PokazWLosowymPolu(); });
}
void PodpowiedzZaznaczona(benchmark::State& stan) {
  NaOtwartej(stan, [](tarsel::Gra& g) { g.PokazWZaznaczonymPolu(); });
}
void Sprawdzenie(benchmark::State& stan) {
  NaOtwartej(stan, [](tarsel::Gra& g) { g.CzySudokuJestDoRozwiazania(); });
}
void Poddanie(benchmark::State& stan) {
  NaOtwartej(stan, [](tarsel::Gra& g) { g.PoddajeSie(); });
}

}  // namespace

BENCHMARK(Otwarcie)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(Zapis)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(PodpowiedzLosowa)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(PodpowiedzZaznaczona)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(Sprawdzenie)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(Poddanie)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
