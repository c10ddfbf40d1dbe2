// The saved games and options dialogs: building the saved games list of a
// player with a save in every kind on the shipped board files, and opening
// each dialog (construction, set-up from the player, first paint
// offscreen).
#include <benchmark/benchmark.h>

#include <QImage>

#include "dialogs/lista_zapisanych.h"
#include "dialogs/okno_opcji.h"
#include "dialogs/zapisane.h"
#include "gra_na_plikach.h"

namespace {

const QString Obrazy = TARSEL_GAME_DIR "/Dane";

// A save of the first board of every kind.
struct ZapisyWKazdymRodzaju : GraNaPlikach {
  ZapisyWKazdymRodzaju() : GraNaPlikach(1, 0) {
    for (int rodzaj = 1; rodzaj <= tarsel::LiczbaRodzajow; ++rodzaj) {
      gra->WybierzRodzaj(rodzaj);
      gra->OtworzNowaGre(0);
      gra->Zaznacz(Puste());
      gra->WpiszWartosc(1);
      gra->ZapiszGre();
    }
  }
};

void ListaZapisowGracza(benchmark::State& stan) {
  ZapisyWKazdymRodzaju g;
  for (auto _ : stan) {
    tarsel::ListaZapisanych l(*g.gra);
    l.Otworz();
    if (l.IloscZapisow() != tarsel::LiczbaRodzajow) stan.SkipWithError("a save is missing");
    benchmark::DoNotOptimize(l.Wiersze().data());
  }
}
BENCHMARK(ListaZapisowGracza)->Unit(benchmark::kMillisecond);

void OknoZapisow(benchmark::State& stan) {
  ZapisyWKazdymRodzaju g;
  for (auto _ : stan) {
    tarsel::TfrmListaZapisow okno(*g.gra, Obrazy);
    benchmark::DoNotOptimize(okno.grab().toImage().bits());
  }
}
BENCHMARK(OknoZapisow)->Unit(benchmark::kMillisecond);

void OknoOpcji(benchmark::State& stan) {
  GraNaPlikach g(1, 0);
  for (auto _ : stan) {
    tarsel::TFOpcje okno(*g.gra, Obrazy);
    benchmark::DoNotOptimize(okno.grab().toImage().bits());
  }
}
BENCHMARK(OknoOpcji)->Unit(benchmark::kMillisecond);

}  // namespace
