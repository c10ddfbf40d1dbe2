// The next logical step on the hardest boards: every TRUDNY board of SAMURAI
// and SOHEI walked from its givens to the end, each step found afresh from
// its position and timed. Reported: the median and the worst, over the
// boards, of a board's slowest step (the position where the hardest
// technique is needed), and the median of all steps; and the median and the
// worst of the first press on a board, which in the game also builds the
// board's peer graph and rater and finds its solution. A step is timed in the
// processor time of its thread, so that other work on the machine does not
// count; the benchmark's own time is wall time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/plik_plansz.h"
#include "data/rozmowa.h"
#include "game/nauczyciel.h"
#include "techniki/krok.h"

namespace tarsel {
namespace {

struct RozmowaBledu : Rozmowa {
  void PokazKomunikat(const std::string& tekst, int) override { throw std::runtime_error(tekst); }
  bool Pytanie(const std::string& tekst) override { throw std::runtime_error(tekst); }
};

// The calling thread's processor time in milliseconds.
double CzasWatku() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void KrokiTrudnych(benchmark::State& stan, int rodzaj) {
  RozmowaBledu rozmowa;
  PlikPlansz plik;
  if (plik.OtworzPlikPlansz(TARSEL_CONTENT_DIR, "plansza" + std::to_string(rodzaj) + ".xml", rozmowa) != Otwarty)
    throw std::runtime_error("no board file");
  plik.WybierzPlansze(false, false, true);
  Model m;
  plik.WczytajPlansze(0, m);
  const Graf g(m);
  const Ocena ocena(g);
  std::vector<Model> modele;
  std::vector<Cyfrowka> plansze;
  for (int i = 0; i < plik.LiczbaPlansz(); ++i) {
    plik.WczytajPlansze(i, m);
    plansze.push_back(DaneZModelu(g, m));
    modele.push_back(m);
  }
  std::vector<double> najwolniejsze, wszystkie, pierwsze;
  for (auto _ : stan) {
    najwolniejsze.clear();
    wszystkie.clear();
    pierwsze.clear();
    for (const Model& model : modele) {
      const double od = CzasWatku();
      Nauczyciel n(model);
      n.Zacznij(model);
      if (!n.Nastepny()) throw std::runtime_error("a board without a first step");
      benchmark::DoNotOptimize(n.Opis(false));
      pierwsze.push_back(CzasWatku() - od);
    }
    for (const Cyfrowka& dane : plansze) {
      Stan s;
      s.Ustaw(g, dane);
      double najwolniejszy = 0;
      while (s.Wolne() > 0) {
        const double od = CzasWatku();
        const std::optional<KrokRozwiazania> k = NastepnyKrok(ocena, s);
        const double ms = CzasWatku() - od;
        if (!k) throw std::runtime_error("a board the steps do not finish");
        najwolniejszy = std::max(najwolniejszy, ms);
        wszystkie.push_back(ms);
        Zastosuj(s, *k);
      }
      najwolniejsze.push_back(najwolniejszy);
    }
  }
  stan.counters["plansz"] = static_cast<double>(plansze.size());
  stan.counters["krokow"] = static_cast<double>(wszystkie.size());
  stan.counters["najwolniejszy_krok_planszy_mediana_ms"] = Mediana(najwolniejsze);
  stan.counters["najwolniejszy_krok_ms"] = *std::max_element(najwolniejsze.begin(), najwolniejsze.end());
  stan.counters["krok_mediana_ms"] = Mediana(wszystkie);
  stan.counters["pierwsze_nacisniecie_mediana_ms"] = Mediana(pierwsze);
  stan.counters["pierwsze_nacisniecie_najdluzej_ms"] = *std::max_element(pierwsze.begin(), pierwsze.end());
}

BENCHMARK_CAPTURE(KrokiTrudnych, samurai, 9)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(KrokiTrudnych, sohei, 10)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tarsel

BENCHMARK_MAIN();
