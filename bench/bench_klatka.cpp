// One whole frame onto the 1024 x 768 surface from the shipped image lists
// and boards: the selection screen, and a SAMURAI board with its digit panel
// open, either with the candidates shown (range 1) or with notes in every
// empty cell (range 0).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <memory>

#include "game/gra.h"
#include "gra_na_plikach.h"
#include "ui/klatka.h"
#include "ui/lista_obrazow.h"
#include "ui/panel_cyfr.h"
#include "ui/plotno_qt.h"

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

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
