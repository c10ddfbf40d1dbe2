// What a frame of the main window costs while a screen reader listens: the
// tree of the screen described and compared with the frame before, on top of
// the frame itself. The same frames without a reader and with one, on the
// selection screen and on a SAMURAI board (369 cells) with notes in every
// empty cell; on the board a value is typed and erased between the frames, so
// that every other frame has a change to tell.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <filesystem>
#include <memory>

#include "data/foldery.h"
#include "folder_tymczasowy.h"
#include "ui/glowna.h"
#include "ui/lista_obrazow.h"

namespace {

struct Okno {
  FolderTymczasowy folder;
  tarsel::RozmowaBezGracza rozmowa;
  const tarsel::ZestawObrazow obrazy = tarsel::ZestawObrazow::Wczytaj(TARSEL_GAME_DIR);
  std::unique_ptr<tarsel::TGlowna> glowna;
  int zdarzen = 0;

  Okno(int rodzaj, bool czytnik) {
    const tarsel::Foldery f = tarsel::UstalFoldery(TARSEL_CONTENT_DIR, folder.Sciezka());
    std::filesystem::create_directories(f.Danych);
    glowna = std::make_unique<tarsel::TGlowna>(f, rozmowa, obrazy, 1);
    tarsel::PlikGraczy& g = glowna->gra().gracze();
    g.NaprawPlikGraczy(g.OtworzPlikGraczy());
    g.DodajGracza("Bench");
    glowna->UruchomGre();
    glowna->gra().WybierzRodzaj(rodzaj);
    glowna->czytnikSlucha = [czytnik] { return czytnik; };
    glowna->doCzytnika = [this](QAccessibleEvent*) { ++zdarzen; };
    glowna->Pokaz();
  }
};

void EkranWyboru(benchmark::State& stan) {
  Okno o(1, stan.range(0) != 0);
  for (auto _ : stan) o.glowna->Klatka();
}
BENCHMARK(EkranWyboru)->ArgName("czytnik")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void PlanszaSamurai(benchmark::State& stan) {
  Okno o(9, stan.range(0) != 0);
  tarsel::Gra& gra = o.glowna->gra();
  gra.OtworzNowaGre(0);
  const tarsel::Model& m = gra.model();
  tarsel::Pole puste{-1, -1};
  for (int x = 0; x < tarsel::Bok; ++x)
    for (int y = 0; y < tarsel::Bok; ++y) {
      if (!m.Zywe(x, y) || m.Plansza[x][y] != 0) continue;
      gra.Zaznacz({x, y});
      for (int v : {1, 4, 7}) gra.PrzelaczNotatke(v);
      puste = {x, y};
    }
  gra.Zaznacz(puste);
  int v = 0;
  for (auto _ : stan) {
    v = 5 - v;  // 5, 0, 5, ...
    gra.WpiszWartosc(v);
    o.glowna->Klatka();
  }
  stan.counters["zdarzenia"] = benchmark::Counter(o.zdarzen, benchmark::Counter::kAvgIterations);
}
BENCHMARK(PlanszaSamurai)->ArgName("czytnik")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
