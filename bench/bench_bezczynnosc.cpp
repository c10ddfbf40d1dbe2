// The game idling: the main window shown with its real frame timer for a
// while on each screen, and the processor time the process used meanwhile,
// as a share of one core. Run it under Xvfb (xvfb-run) to include painting
// to an X server; `make bench` runs it on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <ctime>
#include <filesystem>
#include <memory>

#include "folder_tymczasowy.h"
#include "ui/glowna.h"
#include "ui/lista_obrazow.h"

namespace {

double CzasProcesora() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

int Sekundy() {
  const QByteArray s = qgetenv("TARSEL_BEZCZYNNOSC_S");
  return s.isEmpty() ? 5 : s.toInt();
}

void Czekaj(int ms) {
  QEventLoop petla;
  QTimer::singleShot(ms, &petla, &QEventLoop::quit);
  petla.exec();
}

// rodzaj 0: the selection screen; otherwise a board of that kind, paused
// when the second argument is 1. The first two seconds, with the first
// frames and the cover's slide, are not measured.
void Bezczynnosc(benchmark::State& stan) {
  const int rodzaj = static_cast<int>(stan.range(0));
  const bool pauza = stan.range(1) != 0;
  static const tarsel::ZestawObrazow obrazy = tarsel::ZestawObrazow::Wczytaj(TARSEL_GAME_DIR);
  FolderTymczasowy dane;
  tarsel::RozmowaBezGracza rozmowa;
  tarsel::ZegarSystemowy zegar;
  tarsel::GeneratorZZiarnem los(1);
  tarsel::BezKlawiszy klawisze;
  tarsel::TGlowna glowna(tarsel::UstalFoldery(TARSEL_GAME_DIR, dane.Sciezka()), rozmowa, obrazy, zegar, los,
                         klawisze);
  std::filesystem::create_directories(glowna.gra().foldery().Danych);
  tarsel::PlikGraczy& g = glowna.gra().gracze();
  g.NaprawPlikGraczy(g.OtworzPlikGraczy());
  g.DodajGracza("Bench");
  glowna.UruchomGre();
  if (rodzaj > 0) {
    glowna.gra().WybierzRodzaj(rodzaj);
    glowna.gra().OtworzNowaGre(0);
    if (pauza) glowna.gra().PrzelaczPauze();
  }
  glowna.show();
  Czekaj(2000);
  for (auto _ : stan) {
    const double przed = CzasProcesora();
    QElapsedTimer zegar;
    zegar.start();
    Czekaj(Sekundy() * 1000);
    const double uplynelo = static_cast<double>(zegar.elapsed()) / 1000.0;
    stan.counters["cpu_procent"] = 100.0 * (CzasProcesora() - przed) / uplynelo;
  }
}

}  // namespace

BENCHMARK(Bezczynnosc)->Args({0, 0})->Args({1, 0})->Args({9, 0})->Args({1, 1})->Args({9, 1})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
