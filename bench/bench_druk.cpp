// Printing: preparing the filled sheet of a SAMURAI board on the shipped
// board files and painting it into a PDF in memory; the preparation and the
// painting apart.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPdfWriter>

#include "board/solver.h"
#include "gra_na_plikach.h"
#include "printing/drukuj_plansze.h"
#include "printing/rysuj_raport.h"

namespace {

// SAMURAI board 0 with every empty cell filled with its solution.
struct PelneSamurai : GraNaPlikach {
  PelneSamurai() : GraNaPlikach(9, 0) {
    gra->OtworzNowaGre(0);
    auto kopia = std::make_unique<tarsel::Model>(gra->model());
    tarsel::Solver s(*kopia);
    s.Rodzaj = 9;
    s.RozwiazOdStalych();
    for (tarsel::Pole p = Puste(); p.x >= 0; p = Puste()) {
      gra->Zaznacz(p);
      gra->WpiszWartosc(kopia->Rozwiazanie[p.x][p.y]);
    }
  }
};

qint64 DoPdf(const tarsel::Raport& r) {
  QBuffer bufor;
  bufor.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&bufor);
    if (!tarsel::DrukujRaport(r, pdf)) return -1;
  }
  return bufor.size();
}

void WydrukSamuraiDoPdf(benchmark::State& stan) {
  PelneSamurai g;
  tarsel::TDrukujPlansze druk(*g.gra);
  for (auto _ : stan) {
    druk.PrzygotujSudokuTrio("SUDOKU SAMURAI", false);
    const qint64 bajty = DoPdf(druk.FPrepRaport());
    if (bajty <= 0) stan.SkipWithError("no PDF");
    benchmark::DoNotOptimize(bajty);
  }
}
BENCHMARK(WydrukSamuraiDoPdf)->Unit(benchmark::kMillisecond);

void PrzygotowanieSamurai(benchmark::State& stan) {
  PelneSamurai g;
  tarsel::TDrukujPlansze druk(*g.gra);
  for (auto _ : stan) {
    druk.PrzygotujSudokuTrio("SUDOKU SAMURAI", false);
    benchmark::DoNotOptimize(druk.FPrepRaport().strona().pasma.data());
  }
}
BENCHMARK(PrzygotowanieSamurai)->Unit(benchmark::kMillisecond);

void MalowanieSamuraiDoPdf(benchmark::State& stan) {
  PelneSamurai g;
  tarsel::TDrukujPlansze druk(*g.gra);
  druk.PrzygotujSudokuTrio("SUDOKU SAMURAI", false);
  for (auto _ : stan) benchmark::DoNotOptimize(DoPdf(druk.FPrepRaport()));
}
BENCHMARK(MalowanieSamuraiDoPdf)->Unit(benchmark::kMillisecond);

}  // namespace
