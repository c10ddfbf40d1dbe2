// A board file from the fuzzer: every board it selects is loaded. A load
// that fails must leave the model as it was; one that succeeds gives digits
// 0..9 with a given wherever there is a digit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "board/model.h"
#include "data/blad.h"
#include "data/plik_plansz.h"

namespace {

bool Poprawna(const tarsel::Model& m) {
  for (int x = 0; x < tarsel::Bok; ++x)
    for (int y = 0; y < tarsel::Bok; ++y)
      if (m.Plansza[x][y] < 0 || m.Plansza[x][y] > 9 || m.Stale[x][y] != (m.Plansza[x][y] != 0 ? 1 : 0))
        return false;
  return true;
}

bool TakieSame(const tarsel::Model& a, const tarsel::Model& b) {
  return a.Plansza == b.Plansza && a.Stale == b.Stale && a.Kwadrat == b.Kwadrat && a.Strefa == b.Strefa &&
         a.StrefaDod == b.StrefaDod && a.StrefaKolor == b.StrefaKolor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  tarsel::PlikPlansz plik;
  if (plik.WczytajTekstPlansz(std::string_view(reinterpret_cast<const char*>(dane), rozmiar)) != tarsel::Otwarty)
    return 0;
  plik.WybierzPlansze(true, true, true);
  // On the heap: clang 14 crashes compiling a Model on the stack.
  const auto m = std::make_unique<tarsel::Model>();
  for (int pozycja = 0; pozycja < plik.LiczbaPlansz(); ++pozycja) {
    const tarsel::Model przed = *m;
    try {
      plik.WczytajPlansze(pozycja, *m);
      if (!Poprawna(*m)) std::abort();
    } catch (const tarsel::BladDanych&) {
      if (!TakieSame(*m, przed)) std::abort();
    }
  }
  return 0;
}
