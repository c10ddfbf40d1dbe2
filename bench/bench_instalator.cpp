// The installer on the build's medium: its start to the first painted
// screen (it prints a line then and ends, see installer/pomiar_startu.h),
// and the installation into a temporary folder without pauses and with the
// pauses that let the progress bar be followed. The counter "zdarzenia" is
// the number of progress events: a pause after every one of them would add
// that many times 100 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "instalacja.h"

namespace {

namespace fs = std::filesystem;
const fs::path Nosnik = TARSEL_NOSNIK;

void StartInstalatora(benchmark::State& stan) {
  for (auto _ : stan) {
    QTemporaryDir dom;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dom.path());
    env.insert("TARSEL_POMIAR_STARTU", "1");
    if (!env.contains("DISPLAY") && !env.contains("QT_QPA_PLATFORM")) env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    QElapsedTimer zegar;
    zegar.start();
    p.start(QString::fromStdString((Nosnik / "PV_Tarsel_SUDOKU_instaluj").string()), {});
    while (!p.canReadLine())
      if (!p.waitForReadyRead(20000)) throw std::runtime_error("the installer showed no screen");
    stan.SetIterationTime(static_cast<double>(zegar.nsecsElapsed()) / 1e9);
    if (p.readLine().trimmed() != "pierwszy ekran") throw std::runtime_error("unexpected output");
    p.waitForFinished(10000);
  }
}
BENCHMARK(StartInstalatora)->UseManualTime()->Unit(benchmark::kMillisecond);

struct Postep : instalator::PostepInstalacji {
  int zdarzenia = 0, przerwy = 0;
  void Czynnosc(const QString&, const QString&) override {}
  void Pasek(int) override { ++zdarzenia; }
  void Pompuj() override { QCoreApplication::processEvents(); }
  void Czekaj(int ms) override {
    ++przerwy;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
};

// Argument: the pause in ms (0: none), with the step of 10 percent.
void Instalacja(benchmark::State& stan) {
  int zdarzenia = 0, przerwy = 0;
  for (auto _ : stan) {
    QTemporaryDir tmp;
    const fs::path dom = tmp.path().toStdString();
    instalator::ZadanieInstalacji z;
    z.cel = dom / "opt/Kalmeria/Tarsel SUDOKU";
    z.program = "tarsel-sudoku";
    z.grupa = "Kalmeria/Tarsel SUDOKU";
    z.skrot = "Tarsel SUDOKU";
    z.zrodlo = Nosnik;
    z.przerwy = {static_cast<int>(stan.range(0)), 10};
    const instalator::FolderyPulpitu f{dom / "opt", dom / "apps", dom / "dirs", dom / "menus", dom / "Pulpit", dom / "ikony"};
    Postep p;
    if (!instalator::Instaluj(z, f, p).isEmpty()) throw std::runtime_error("the installation failed");
    zdarzenia = p.zdarzenia;
    przerwy = p.przerwy;
  }
  stan.counters["zdarzenia"] = zdarzenia;
  stan.counters["przerwy"] = przerwy;
}
BENCHMARK(Instalacja)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
