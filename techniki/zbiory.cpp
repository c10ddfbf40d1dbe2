/*
 * Finds naked and hidden subsets of k = 2..4 in every house. Both build one bit mask per candidate
 * member: for a naked set, a cell's candidates; for a hidden set, a digit's positions in the
 * house. Zbiory then calls back for every k masks whose union has exactly k bits, and the callback
 * removes candidates and reports the instance. A koniec flag set by the listener makes later
 * callbacks return at once and ends the loop over houses.
 */
#include <array>

#include "techniki/techniki.h"

namespace tarsel {

namespace {

// The technique of a naked or a hidden set of k = 2..4.
Technika NagiZbiorTechnika(int k) { return static_cast<Technika>(static_cast<int>(Technika::NagaPara) + 2 * (k - 2)); }
// The enum alternates naked and hidden subsets from NagaPara on, so k = 3 gives UkrytaPara + 2,
// which is UkrytaTrojka. The naked function above uses the same step of two.
Technika UkrytyZbiorTechnika(int k) {
  return static_cast<Technika>(static_cast<int>(Technika::UkrytaPara) + 2 * (k - 2));
}

// Every choice of k of the n masks whose union has exactly k bits:
// f(chosen, union), chosen with bit i for mask i.
template <typename F>
void Zbiory(const std::array<Cyfry, 10>& maski, int n, int k, F&& f) {
  auto rek = [&](auto& self, int od, int ile, unsigned wybrane, Cyfry suma) -> void {
    // The union only grows, so once it has more than k bits it cannot come back down to k.
    if (Ile(suma) > k) return;
    if (ile == k) {
      if (Ile(suma) == k) f(wybrane, suma);
      return;
    }
    // The bound leaves enough masks for the picks still to be made: with n = 5, k = 3 and none
    // picked yet, i runs to 2.
    for (int i = od; i <= n - (k - ile); ++i)
      self(self, i + 1, ile + 1, wybrane | (1u << i), static_cast<Cyfry>(suma | maski[i]));
  };
  rek(rek, 0, 0, 0u, Cyfry{0});
}

}  // namespace

bool NagiZbior(const Uklad& u, Stan& s, int k, Sluchacz* sl) {
  bool zmiana = false, koniec = false;
  for (std::size_t h = 0; h < u.g.domy.size() && !koniec; ++h) {
    const auto& dom = u.g.domy[h];
    std::array<int, 10> pola{};
    std::array<Cyfry, 10> maski{};
    int n = 0;
    for (int c : dom)
      if (s.Wartosc(c) == 0 && Ile(s.Kandydaci(c)) <= k) {
        pola[n] = c;
        maski[n++] = s.Kandydaci(c);
      }
    Zbiory(maski, n, k, [&](unsigned wybrane, Cyfry cyfry) {
      if (koniec) return;
      bool tu = false;
      for (int c : dom) {
        bool wZbiorze = false;
        // Membership is tested by comparing against the chosen cells; the set's own cells keep
        // their candidates.
        for (int i = 0; i < n; ++i) wZbiorze |= ((wybrane >> i) & 1u) && pola[i] == c;
        if (!wZbiorze && s.Wartosc(c) == 0 && (s.Kandydaci(c) & cyfry)) {
          // E.g. two cells with just 2 and 7 in a row: every other open cell of that row loses 2
          // and 7.
          s.Usun(c, cyfry);
          tu = true;
        }
      }
      zmiana |= tu;
      if (!tu || !sl) return;
      Wzor w{NagiZbiorTechnika(k), 0, cyfry, {}, {}, {static_cast<int>(h)}, {}};
      for (int i = 0; i < n; ++i)
        if ((wybrane >> i) & 1u) w.pola.push_back(pola[i]);
      koniec = !sl->Znaleziono(w);
    });
  }
  return zmiana;
}

bool UkrytyZbior(const Uklad& u, Stan& s, int k, Sluchacz* sl) {
  bool zmiana = false, koniec = false;
  for (std::size_t h = 0; h < u.g.domy.size() && !koniec; ++h) {
    const auto& dom = u.g.domy[h];
    // Positions of each open digit within the house, bit i for dom[i].
    std::array<Cyfry, 10> miejsca{};
    Cyfry postawione = 0;
    for (int i = 0; i < 9; ++i) {
      // Placed digits are left out, since they have no open position.
      if (s.Wartosc(dom[i])) postawione |= static_cast<Cyfry>(1u << s.Wartosc(dom[i]));
      else
        for (int d = 1; d <= 9; ++d)
          if (s.Kandydaci(dom[i]) & (1u << d)) miejsca[d] |= static_cast<Cyfry>(1u << i);
    }
    std::array<int, 10> cyfry{};
    std::array<Cyfry, 10> maski{};
    int n = 0;
    for (int d = 1; d <= 9; ++d)
      if (!(postawione & (1u << d)) && Ile(miejsca[d]) <= k) {
        cyfry[n] = d;
        maski[n++] = miejsca[d];
      }
    Zbiory(maski, n, k, [&](unsigned wybrane, Cyfry pola) {
      if (koniec) return;
      Cyfry zbior = 0;
      for (int i = 0; i < n; ++i)
        if ((wybrane >> i) & 1u) zbior |= static_cast<Cyfry>(1u << cyfry[i]);
      bool tu = false;
      for (int i = 0; i < 9; ++i)
        if ((pola & (1u << i)) && (s.Kandydaci(dom[i]) & ~zbior)) {
          // Every digit but the set's leaves these cells. E.g. if 4 and 8 lie only in cells 0 and
          // 3 of a box, those two cells keep only 4 and 8.
          s.Usun(dom[i], static_cast<Cyfry>(~zbior));
          tu = true;
        }
      zmiana |= tu;
      if (!tu || !sl) return;
      Wzor w{UkrytyZbiorTechnika(k), 0, zbior, {}, {}, {static_cast<int>(h)}, {}};
      for (int i = 0; i < 9; ++i)
        if (pola & (1u << i)) w.pola.push_back(dom[i]);
      koniec = !sl->Znaleziono(w);
    });
  }
  return zmiana;
}

}  // namespace tarsel
