// The record files at their largest: a kind with 1001 boards of each
// difficulty (3003) and ten players with records on 300 boards each.
// Loading the statistics file and building the board list, the check of
// every number that opening makes, one record written (with the atomic save
// of the whole file), one random draw with all four filters, and the
// saved-games check over ten kinds for a player who has none (every file is
// read).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/foldery.h"
#include "data/lista_plansz.h"
#include "data/lista_zapisow.h"
#include "data/losowanie.h"
#include "data/statystyki.h"
#include "folder_tymczasowy.h"
#include "plansze_testowe.h"

namespace tarsel {
namespace {

constexpr int Plansz = 3 * PozycjiListy;
constexpr int Graczy = 10;
constexpr int RekordowGracza = 300;
constexpr int GraczBezZapisow = Graczy + 1;

// Board i has number i + 1 and difficulty i % 3; player g has records on
// boards 10 j + g - 1, j = 0..299, with varied counters.
std::vector<PlanszaTestowa> Plansze() {
  std::vector<PlanszaTestowa> plansze;
  for (int i = 0; i < Plansz; ++i) plansze.push_back({i + 1, i % 3});
  for (int g = 1; g <= Graczy; ++g)
    for (int j = 0; j < RekordowGracza; ++j)
      plansze[static_cast<std::size_t>(10 * j + g - 1)].rekordy.push_back(
          {.gracz = g, .il_prob = j % 2, .il_sukcesow = j % 3 == 0, .il_poddan = j % 7 == 0,
           .il_zapisow = j % 5 == 0, .czas = 60 * j});
  return plansze;
}

struct Profil {
  Profil() : foldery{program.Sciezka(), dane.Sciezka()} {
    const std::vector<PlanszaTestowa> plansze = Plansze();
    program.Zapisz("Plansza/plansza1.xml", TekstPlikuPlansz(plansze));
    const std::string statystyki = TekstPlikuStatystyk(plansze);
    for (int rodzaj = 1; rodzaj <= 10; ++rodzaj)
      dane.Zapisz("Gra/gra" + std::to_string(rodzaj) + ".xml", statystyki);
  }
  FolderTymczasowy program;
  FolderTymczasowy dane;
  Foldery foldery;
};

const Profil& DanyProfil() {
  static const Profil profil;
  return profil;
}

// The board list of medium boards as the game builds it for player 5.
void ZbudujListe(const Foldery& foldery, PlikStatystyk& plik, ListaPlansz& lista) {
  plik.NaprawPlikStatystyk(foldery, 1, plik.OtworzPlikStatystyk(foldery, "gra1.xml"));
  plik.WybierzStatystyki(false, true, false);
  const int koniec = plik.LiczbaWybranych() - 1;
  WyczyscListePlansz(lista, koniec);
  WypelnijListePlansz(plik, lista, 5, 500, koniec);
}

void BM_WczytanieListy(benchmark::State& stan) {
  const Foldery& foldery = DanyProfil().foldery;
  auto lista = std::make_unique<ListaPlansz>();
  for (auto _ : stan) {
    PlikStatystyk plik;
    ZbudujListe(foldery, plik, *lista);
    benchmark::DoNotOptimize(lista->data());
  }
}
BENCHMARK(BM_WczytanieListy)->Unit(benchmark::kMillisecond);

// The part of opening that checks every number of the file (included above).
void BM_SprawdzenieLiczb(benchmark::State& stan) {
  DokumentStatystyk dokument;
  if (OtworzPlikXml(FolderGry(DanyProfil().foldery), "gra1.xml", dokument) != Otwarty) stan.SkipWithError("no file");
  const JestLiczba liczby = LiczbyPliku(PlikGry::Statystyki);
  for (auto _ : stan) benchmark::DoNotOptimize(PierwszaNieczytelnaLiczba(dokument.Korzen(), liczby));
}
BENCHMARK(BM_SprawdzenieLiczb)->Unit(benchmark::kMillisecond);

void BM_ZapiszStatystyke(benchmark::State& stan) {
  const Foldery& foldery = DanyProfil().foldery;
  auto lista = std::make_unique<ListaPlansz>();
  PlikStatystyk plik;
  ZbudujListe(foldery, plik, *lista);
  WpisListy wpis = (*lista)[500];
  for (auto _ : stan) {
    ++wpis.IL_PROB;
    plik.ZapiszStatystyke(500, 5, wpis);
  }
}
BENCHMARK(BM_ZapiszStatystyke)->Unit(benchmark::kMillisecond);

void BM_LosujPlansze(benchmark::State& stan) {
  const Foldery& foldery = DanyProfil().foldery;
  auto lista = std::make_unique<ListaPlansz>();
  PlikStatystyk plik;
  ZbudujListe(foldery, plik, *lista);
  GeneratorZZiarnem los(7);
  const WarunkiLosowania wszystkie{true, true, true, true};
  for (auto _ : stan)
    benchmark::DoNotOptimize(LosujPlansze(plik, 5, wszystkie, false, true, false, (*lista)[500].NR_PLANSZY, los));
}
BENCHMARK(BM_LosujPlansze)->Unit(benchmark::kMillisecond);

void BM_CzySaZapisaneGry(benchmark::State& stan) {
  const Foldery& foldery = DanyProfil().foldery;
  PlikListyZapisow plik;
  for (auto _ : stan) benchmark::DoNotOptimize(plik.CzySaZapisaneGry(foldery, GraczBezZapisow));
}
BENCHMARK(BM_CzySaZapisaneGry)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarsel

BENCHMARK_MAIN();
