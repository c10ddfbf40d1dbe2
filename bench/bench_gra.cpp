// What a click can start, on the shipped boards of the multi-grid kinds
// (SAMURAI 9, SOHEI 10), hard difficulty: opening a board, saving, a hint,
// the solvability check and giving up. Each runs on the boards in turn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "folder_tymczasowy.h"
#include "game/gra.h"

namespace {

constexpr int Plansz = 16;  // the boards taken in turn

struct CichaRozmowa : tarsel::Rozmowa {
  void PokazKomunikat(const std::string&, int) override {}
  bool Pytanie(const std::string&) override { return true; }
};

struct Gra {
  FolderTymczasowy folder;
  CichaRozmowa rozmowa;
  tarsel::ZegarSystemowy zegar;
  tarsel::GeneratorZZiarnem los{1};
  std::unique_ptr<tarsel::Gra> gra;

  explicit Gra(int rodzaj) {
    gra = std::make_unique<tarsel::Gra>(tarsel::UstalFoldery(TARSEL_CONTENT_DIR, folder.Sciezka()), rozmowa, zegar,
                                        los);
    std::filesystem::create_directories(gra->foldery().Danych);
    tarsel::PlikGraczy& g = gra->gracze();
    g.NaprawPlikGraczy(g.OtworzPlikGraczy());
    g.DodajGracza("Bench");
    gra->WybierzRodzaj(rodzaj);
    gra->UstawPoziom(2);
  }

  // The first empty live cell of the open board.
  tarsel::Pole Puste() const {
    for (int x = 0; x < tarsel::Bok; ++x)
      for (int y = 0; y < tarsel::Bok; ++y)
        if (gra->model().Zywe(x, y) && gra->model().Plansza[x][y] == 0) return {x, y};
    return {-1, -1};
  }
};

void Otwarcie(benchmark::State& stan) {
  Gra g(static_cast<int>(stan.range(0)));
  int nr = 0;
  for (auto _ : stan) g.gra->OtworzNowaGre(nr++ % Plansz);
}

void Zapis(benchmark::State& stan) {
  Gra g(static_cast<int>(stan.range(0)));
  int nr = 0;
  for (auto _ : stan) {
    stan.PauseTiming();
    g.gra->OtworzNowaGre(nr++ % Plansz);
    g.gra->Zaznacz(g.Puste());
    g.gra->WpiszWartosc(1);
    stan.ResumeTiming();
    g.gra->ZapiszGre();
  }
}

// f runs on a board just opened: only its givens are filled.
template <typename F>
void NaOtwartej(benchmark::State& stan, F f) {
  Gra g(static_cast<int>(stan.range(0)));
  int nr = 0;
  for (auto _ : stan) {
    stan.PauseTiming();
    g.gra->OtworzNowaGre(nr++ % Plansz);
    g.gra->Zaznacz(g.Puste());
    stan.ResumeTiming();
    f(*g.gra);
  }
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
