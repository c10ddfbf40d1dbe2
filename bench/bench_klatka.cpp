// One whole frame onto the 1024 x 768 surface from the shipped image lists
// and boards: the selection screen, and a SAMURAI board with its digit panel
// open, either with the candidates shown (range 1) or with notes in every
// empty cell (range 0). And the first frame of a kind opened from the
// selection screen, which decodes the sheets the selection screen gave back.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <filesystem>
#include <memory>

#include "game/gra.h"
#include "gra_na_plikach.h"
#include "ui/klatka.h"
#include "ui/lista_obrazow.h"
#include "ui/panel_cyfr.h"
#include "ui/plotno_qt.h"
#include "ui/skladanie_klatki.h"

namespace {

struct Okno : GraNaPlikach {
  tarsel::StanOkna okno;
  const tarsel::ZestawObrazow obrazy = tarsel::ZestawObrazow::Wczytaj(TARSEL_GAME_DIR);
  QImage ekran{1024, 768, QImage::Format_RGB32};

  explicit Okno(int rodzaj) : GraNaPlikach(rodzaj, 2) {}

  void Klatki(benchmark::State& stan) {
    QPainter painter(&ekran);
    tarsel::PlotnoQt plotno(painter, obrazy);
    for (auto _ : stan) tarsel::Klatka(*gra, okno, plotno, {12, 34, 56});
  }
};

void EkranWyboru(benchmark::State& stan) {
  Okno o(1);
  o.Klatki(stan);
}
BENCHMARK(EkranWyboru)->Unit(benchmark::kMicrosecond);

void PlanszaSamurai(benchmark::State& stan) {
  const bool kandydaci = stan.range(0) != 0;
  Okno o(9);
  tarsel::Gra& gra = *o.gra;
  gra.OtworzNowaGre(0);
  // The candidates, then (with them off) as notes in every empty cell.
  gra.Gracz().pokaz_podpowiedzi = true;
  gra.OdswiezJesliPokazane();
  const tarsel::Model& m = gra.model();
  if (!kandydaci) {
    const auto wszystkie = m.Kandydaci;
    gra.Gracz().pokaz_podpowiedzi = false;
    for (int x = 0; x < tarsel::Bok; ++x)
      for (int y = 0; y < tarsel::Bok; ++y) {
        if (!m.Zywe(x, y) || m.Plansza[x][y] != 0) continue;
        gra.Zaznacz({x, y});
        for (int v = 1; v <= 9; ++v)
          if (wszystkie[x][y] & tarsel::Bit(v)) gra.PrzelaczNotatke(v);
      }
  }
  tarsel::OtworzPanelCyfr(gra, o.okno, o.Puste());
  o.Klatki(stan);
}
BENCHMARK(PlanszaSamurai)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The kind (range 0) opened from the selection screen: its first frame as
// the window's timer runs it (range 1 = 0: the sheets are decoded meanwhile
// on their own threads, the frame shows later), or as one that waits for
// them (range 1 = 1).
void PierwszaKlatkaRodzaju(benchmark::State& stan) {
  const int rodzaj = static_cast<int>(stan.range(0));
  const bool czekaj = stan.range(1) != 0;
  GraNaPlikach g(rodzaj, 2);
  tarsel::StanOkna okno;
  const tarsel::ZestawObrazow obrazy = tarsel::ZestawObrazow::Otworz(TARSEL_GAME_DIR, {});
  QImage ekran{1024, 768, QImage::Format_RGB32};
  tarsel::SkladanieKlatki s(ekran, obrazy);
  for (auto _ : stan) {
    stan.PauseTiming();
    g.gra->NowaGra();
    g.gra->WybierzRodzaj(rodzaj);
    s.Klatka(*g.gra, okno, true, {12, 34, 56});  // the selection screen gives the board's sheets back
    g.gra->OtworzNowaGre(0);
    stan.ResumeTiming();
    s.Klatka(*g.gra, okno, true, {12, 34, 56}, czekaj);
    stan.PauseTiming();
    while (!s.Klatka(*g.gra, okno, true, {12, 34, 56}, false)) QThread::msleep(1);  // shown before the next round
    stan.ResumeTiming();
  }
}
BENCHMARK(PierwszaKlatkaRodzaju)
    ->ArgsProduct({{1, 7, 8, 9, 10}, {0, 1}})
    ->ArgNames({"rodzaj", "czekaj"})
    ->Iterations(8)  // each round decodes the sheets again, outside the time
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
