// Loading the image lists at start-up, and drawing a SAMURAI board with its
// candidates from them onto the 1024 x 768 surface.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "board/uklad_ekranu.h"
#include "podglad.h"
#include "ui/lista_obrazow.h"
#include "ui/plotno_qt.h"

namespace {

void WczytanieList(benchmark::State& stan) {
  for (auto _ : stan) benchmark::DoNotOptimize(tarsel::ZestawObrazow::Wczytaj(TARSEL_GAME_DIR));
}
BENCHMARK(WczytanieList)->Unit(benchmark::kMillisecond);

// One list's sheet decoded, as the decoding thread does when a screen first
// needs it (argument: the list's number).
void DekodowanieArkusza(benchmark::State& stan) {
  const auto lista = static_cast<tarsel::Lista>(stan.range(0));
  const std::filesystem::path plik = std::filesystem::path(TARSEL_GAME_DIR) / tarsel::PlikListy(lista);
  for (auto _ : stan) {
    tarsel::ListaObrazow l = tarsel::ListaObrazow::WczytajIndeks(plik);
    l.WczytajArkusz(plik);
    benchmark::DoNotOptimize(l.Arkusz().constBits());
  }
}
BENCHMARK(DekodowanieArkusza)->DenseRange(0, tarsel::LiczbaList - 1)->Unit(benchmark::kMillisecond);

void PolaSamurai(benchmark::State& stan) {
  const tarsel::ZestawObrazow zestaw = tarsel::ZestawObrazow::Wczytaj(TARSEL_GAME_DIR);
  const tarsel::Model m = tarsel::PrzykladowaPlansza(9, 7);
  QImage ekran(1024, 768, QImage::Format_RGB32);
  QPainter p(&ekran);
  tarsel::PlotnoQt plotno(p, zestaw);
  const tarsel::OpcjeRysowania opcje{0, true, true};
  tarsel::PolaEkranu pola{};
  tarsel::WypelnijUklad(pola, 2);
  for (auto _ : stan)
    for (int x = 0; x < tarsel::Bok; ++x)
      for (int y = 0; y < tarsel::Bok; ++y) tarsel::RysujPole(plotno, m, 9, pola, opcje, x, y);
}
BENCHMARK(PolaSamurai)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
