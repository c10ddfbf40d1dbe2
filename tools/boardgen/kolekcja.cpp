#include "boardgen/kolekcja.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "boardgen/symetrie.h"

namespace tarsel {

std::vector<Wygenerowana> GenerujKolekcje(int rodzaj, std::uint32_t bazowe, int naTrudnosc, int watki,
                                          const std::function<void(int)>& postep) {
  const int razem = 3 * naTrudnosc;
  std::vector<Wygenerowana> plansze(razem);
  std::atomic<int> nastepna{0};
  std::atomic<int> gotowe{0};
  std::mutex zgloszenia;
  std::exception_ptr blad;
  auto praca = [&] {
    try {
      Generator g(rodzaj);
      for (int i = nastepna++; i < razem; i = nastepna++) {
      const int trudnosc = i / naTrudnosc;
        plansze[i] = g.Generuj(trudnosc, ZiarnoPlanszy(bazowe, rodzaj, trudnosc, i % naTrudnosc));
        const int ile = ++gotowe;
        if (postep && ile % 50 == 0) {
          std::lock_guard blokada(zgloszenia);
          postep(ile);
        }
      }
    } catch (...) {
      std::lock_guard blokada(zgloszenia);
      blad = std::current_exception();
      nastepna = razem;
    }
  };
  std::vector<std::thread> pracownicy;
  for (int t = 1; t < watki; ++t) pracownicy.emplace_back(praca);
  praca();
  for (auto& t : pracownicy) t.join();
  if (blad) std::rethrow_exception(blad);

  Generator g(rodzaj);
  const Symetrie symetrie(g.graf());
  std::set<std::string> klucze;
  for (int i = 0; i < razem; ++i) {
    const int trudnosc = i / naTrudnosc;
    for (int powtorka = 1; !klucze.insert(symetrie.Klucz(plansze[i].dane)).second; ++powtorka)
      plansze[i] = g.Generuj(trudnosc, ZiarnoPlanszy(bazowe, rodzaj, trudnosc, i % naTrudnosc, powtorka));
  }
  return plansze;
}

}  // namespace tarsel
