/*
 * Finds the step to show a player. A naked single comes first, then a hidden single. After that
 * each rater technique is tried in enum order on a copy of the state, with a listener that keeps
 * the first pattern and halts the technique. The step's removals are the candidates the copy lost.
 * Zastosuj replays either the placement or those removals.
 */
#include "techniki/krok.h"

namespace tarsel {

namespace {

// Keeps the first instance it hears of and stops the technique there.
class Pierwszy : public Sluchacz {
 public:
  bool Znaleziono(const Wzor& w) override {
    wzor = w;
    // False makes the technique stop after its first instance, so the copy holds only that
    // instance's removals.
    return false;
  }
  Wzor wzor;
};

std::optional<KrokRozwiazania> Pojedynczy(const Stan& s) {
  for (int c = 0; c < s.graf().Pola(); ++c)
    if (s.Wartosc(c) == 0 && Ile(s.Kandydaci(c)) == 1) {
      const int d = Najmniejsza(s.Kandydaci(c));
      // Its houses: every other digit stands in one of them.
      return KrokRozwiazania{{Technika::Pojedynczy, 0, static_cast<Cyfry>(1u << d), {c}, {}, s.graf().domyPola[c], {}},
                             c, d, {}};
    }
  return std::nullopt;
}

std::optional<KrokRozwiazania> Ukryty(const Stan& s) {
  const Graf& g = s.graf();
  for (std::size_t h = 0; h < g.domy.size(); ++h) {
    const Cyfry jedyne = s.Dom(g.domy[h]).jedyne;
    for (int c : g.domy[h])
      if (s.Wartosc(c) == 0 && (s.Kandydaci(c) & jedyne)) {
        // An open cell holding some of the house's jedyne digits gives a hidden single; if it
        // holds several, the smallest is taken.
        const int d = Najmniejsza(static_cast<Cyfry>(s.Kandydaci(c) & jedyne));
        return KrokRozwiazania{
            {Technika::Ukryty, 0, static_cast<Cyfry>(1u << d), {c}, {}, {static_cast<int>(h)}, {}}, c, d, {}};
      }
  }
  return std::nullopt;
}

}  // namespace

std::optional<KrokRozwiazania> NastepnyKrok(const Ocena& o, const Stan& s) {
  const Graf& g = s.graf();
  if (s.Wolne() == 0) return std::nullopt;
  // An open cell without candidates is a contradiction, so no step is offered.
  for (int c = 0; c < g.Pola(); ++c)
    if (s.Wartosc(c) == 0 && s.Kandydaci(c) == 0) return std::nullopt;
  if (auto k = Pojedynczy(s)) return k;
  if (auto k = Ukryty(s)) return k;
  // Proby is excluded, so trial never becomes a step; Krok returns false for techniques it does
  // not handle.
  for (int t = static_cast<int>(Technika::Zablokowani); t < static_cast<int>(Technika::Proby); ++t) {
    Stan po = s;
    Pierwszy sluchacz;
    if (!o.Krok(static_cast<Technika>(t), po, &sluchacz)) continue;
    KrokRozwiazania k{sluchacz.wzor, -1, 0, {}};
    // Cells are scanned in ascending order and only those that lost something are listed, as
    // usuniete requires.
    for (int c = 0; c < g.Pola(); ++c)
      if (const Cyfry ubyle = static_cast<Cyfry>(s.Kandydaci(c) & ~po.Kandydaci(c)))
        k.usuniete.push_back({c, ubyle});
    return k;
  }
  return std::nullopt;
}

void Zastosuj(Stan& s, const KrokRozwiazania& k) {
  if (k.Wstawia()) {
    s.Przypisz(k.pole, k.cyfra);
    return;
  }
  for (const auto& [c, cyfry] : k.usuniete) s.Usun(c, cyfry);
}

}  // namespace tarsel
