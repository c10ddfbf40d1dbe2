#include "boardgen/stan.h"

namespace tarsel {

bool Stan::Ustaw(const Graf& g, const Cyfrowka& cyfry) {
  g_ = &g;
  wolne_ = g.Pola();
  ukryty_ = false;
  for (int c = 0; c < g.Pola(); ++c) {
    kand_[c] = Dziewiec;
    wartosc_[c] = 0;
  }
  for (int c = 0; c < g.Pola(); ++c)
    if (cyfry[c] != 0 && !Przypisz(c, cyfry[c])) return false;
  return true;
}

bool Stan::Usun(int c, Cyfry cyfry) {
  kand_[c] = static_cast<Cyfry>(kand_[c] & ~cyfry);
  return kand_[c] != 0;
}

bool Stan::Przypisz(int c, int d) {
  const Cyfry b = static_cast<Cyfry>(1u << d);
  if (wartosc_[c] != 0) return wartosc_[c] == d;
  if (!(kand_[c] & b)) return false;
  wartosc_[c] = static_cast<std::uint8_t>(d);
  kand_[c] = b;
  --wolne_;
  for (int p : g_->sasiedzi[c])
    if ((kand_[p] & b) && !Usun(p, b)) return false;
  return true;
}

bool Stan::Propaguj() {
  const int n = g_->Pola();
  for (;;) {
    bool zmiana = false;
    for (int c = 0; c < n; ++c)
      if (wartosc_[c] == 0 && Ile(kand_[c]) == 1) {
        if (!Przypisz(c, Najmniejsza(kand_[c]))) return false;
        zmiana = true;
      }
    if (zmiana) continue;
    for (const auto& dom : g_->domy) {
      Cyfry raz = 0, wiecej = 0;
      for (int c : dom) {
        wiecej |= raz & kand_[c];
        raz |= kand_[c];
      }
      if (raz != Dziewiec) return false;
      for (Cyfry jedyne = static_cast<Cyfry>(raz & ~wiecej); jedyne;
           jedyne &= static_cast<Cyfry>(jedyne - 1)) {
        const int d = Najmniejsza(jedyne);
        for (int c : dom)
          if ((kand_[c] & (1u << d)) && wartosc_[c] == 0) {
            if (!Przypisz(c, d)) return false;
            ukryty_ = zmiana = true;
          }
      }
    }
    if (!zmiana) return true;
  }
}

}  // namespace tarsel
