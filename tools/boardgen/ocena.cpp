#include "boardgen/ocena.h"

#include <algorithm>
#include <array>

namespace tarsel {

std::string_view NazwaTechniki(Technika t) {
  static constexpr std::array<std::string_view, 8> nazwy = {
      "POJEDYNCZY_KANDYDAT", "UKRYTY_POJEDYNCZY", "ZABLOKOWANI_KANDYDACI", "NAGA_PARA",
      "UKRYTA_PARA",         "NAGA_TROJKA",       "UKRYTA_TROJKA",         "PROBY"};
  return nazwy[static_cast<int>(t)];
}

int PoziomTechniki(Technika t) {
  if (t <= Technika::Ukryty) return 0;
  if (t <= Technika::UkrytaTrojka) return 1;
  return 2;
}

Ocena::Ocena(const Graf& g) : g_(g) {
  for (const auto& a : g.domy)
    for (const auto& b : g.domy) {
      if (&a == &b) continue;
      Przeciecie p;
      for (int c : a) (std::find(b.begin(), b.end(), c) != b.end() ? p.wspolne : p.tylkoA).push_back(c);
      if (p.wspolne.size() < 2) continue;
      for (int c : b)
        if (std::find(a.begin(), a.end(), c) == a.end()) p.tylkoB.push_back(c);
      przeciecia_.push_back(std::move(p));
    }
}

bool Ocena::Zablokowani(Stan& s) const {
  bool zmiana = false;
  for (const auto& p : przeciecia_) {
    Cyfry wewnatrz = 0, poza = 0, wB = 0;
    for (int c : p.wspolne) wewnatrz |= s.Wartosc(c) ? 0 : s.Kandydaci(c);
    for (int c : p.tylkoA) poza |= s.Kandydaci(c);
    for (int c : p.tylkoB) wB |= s.Wartosc(c) ? 0 : s.Kandydaci(c);
    const Cyfry zamkniete = static_cast<Cyfry>(wewnatrz & ~poza & wB);
    if (!zamkniete) continue;
    for (int c : p.tylkoB)
      if (s.Wartosc(c) == 0 && (s.Kandydaci(c) & zamkniete)) {
        s.Usun(c, zamkniete);
        zmiana = true;
      }
  }
  return zmiana;
}

bool Ocena::NagiZbior(Stan& s, int k) const {
  bool zmiana = false;
  for (const auto& dom : g_.domy) {
    std::array<int, 9> wolne{};
    int n = 0;
    for (int c : dom)
      if (s.Wartosc(c) == 0 && Ile(s.Kandydaci(c)) <= k) wolne[n++] = c;
    auto zastosuj = [&](Cyfry suma, std::initializer_list<int> zbior) {
      if (Ile(suma) != k) return;
      for (int c : dom)
        if (s.Wartosc(c) == 0 && std::find(zbior.begin(), zbior.end(), c) == zbior.end() && (s.Kandydaci(c) & suma)) {
          s.Usun(c, suma);
          zmiana = true;
        }
    };
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) {
        const Cyfry para = static_cast<Cyfry>(s.Kandydaci(wolne[i]) | s.Kandydaci(wolne[j]));
        if (k == 2) zastosuj(para, {wolne[i], wolne[j]});
        else
          for (int l = j + 1; l < n; ++l)
            zastosuj(static_cast<Cyfry>(para | s.Kandydaci(wolne[l])), {wolne[i], wolne[j], wolne[l]});
      }
  }
  return zmiana;
}

bool Ocena::UkrytyZbior(Stan& s, int k) const {
  bool zmiana = false;
  for (const auto& dom : g_.domy) {
    // Positions of each open digit within the house, bit i for dom[i].
    std::array<unsigned, 10> miejsca{};
    Cyfry postawione = 0;
    for (int i = 0; i < 9; ++i) {
      if (s.Wartosc(dom[i])) postawione |= static_cast<Cyfry>(1u << s.Wartosc(dom[i]));
      else
        for (int d = 1; d <= 9; ++d)
          if (s.Kandydaci(dom[i]) & (1u << d)) miejsca[d] |= 1u << i;
    }
    std::array<int, 9> otwarte{};
    int n = 0;
    for (int d = 1; d <= 9; ++d)
      if (!(postawione & (1u << d)) && Ile(static_cast<Cyfry>(miejsca[d])) <= k) otwarte[n++] = d;
    auto zastosuj = [&](unsigned pola, Cyfry zbior) {
      if (Ile(static_cast<Cyfry>(pola)) != k) return;
      for (int i = 0; i < 9; ++i)
        if ((pola & (1u << i)) && (s.Kandydaci(dom[i]) & ~zbior)) {
          s.Usun(dom[i], static_cast<Cyfry>(~zbior));
          zmiana = true;
        }
    };
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) {
        const unsigned para = miejsca[otwarte[i]] | miejsca[otwarte[j]];
        const Cyfry cyfry = static_cast<Cyfry>((1u << otwarte[i]) | (1u << otwarte[j]));
        if (k == 2) zastosuj(para, cyfry);
        else
          for (int l = j + 1; l < n; ++l)
            zastosuj(para | miejsca[otwarte[l]], static_cast<Cyfry>(cyfry | (1u << otwarte[l])));
      }
  }
  return zmiana;
}

Wynik Ocena::Ocen(const Cyfrowka& dane, Technika najwyzej) {
  Wynik w;
  Stan s;
  if (!s.Ustaw(g_, dane)) return w;
  for (;;) {
    if (!s.Propaguj()) return w;
    if (s.UzytoUkrytego()) w.najtrudniejsza = std::max(w.najtrudniejsza, Technika::Ukryty);
    if (s.Wolne() == 0) {
      w.rozwiazana = true;
      return w;
    }
    bool postep = false;
    for (int t = static_cast<int>(Technika::Zablokowani); t <= static_cast<int>(najwyzej) && !postep; ++t) {
      const auto technika = static_cast<Technika>(t);
      switch (technika) {
        case Technika::Zablokowani: postep = Zablokowani(s); break;
        case Technika::NagaPara: postep = NagiZbior(s, 2); break;
        case Technika::UkrytaPara: postep = UkrytyZbior(s, 2); break;
        case Technika::NagaTrojka: postep = NagiZbior(s, 3); break;
        case Technika::UkrytaTrojka: postep = UkrytyZbior(s, 3); break;
        default: break;
      }
      if (postep) w.najtrudniejsza = std::max(w.najtrudniejsza, technika);
    }
    if (!postep) {
      w.najtrudniejsza = Technika::Proby;
      return w;
    }
  }
}

}  // namespace tarsel
