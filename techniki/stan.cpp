/*
 * Keeps a position's candidate masks and placed digits and runs the singles on it. Ustaw resets
 * the position and places the givens through Przypisz, which prunes the peers through Usun. Usun
 * queues each open cell that falls to one candidate, and Propaguj drains that queue and looks
 * through the houses for hidden singles. Ustaw must come first, since it sets the graph that the
 * other methods read.
 */
#include "techniki/stan.h"

namespace tarsel {

Cyfrowka DaneZModelu(const Graf& g, const Model& m) {
  Cyfrowka c(static_cast<std::size_t>(g.Pola()));
  for (int i = 0; i < g.Pola(); ++i) {
    // Cell numbers map to board coordinates through the graph's cell list.
    const Pole p = g.pola[static_cast<std::size_t>(i)];
    const int v = m.Plansza[p.x][p.y];
    c[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >= 1 && v <= 9 ? v : 0);
  }
  return c;
}

bool Stan::Ustaw(const Graf& g, const Cyfrowka& cyfry) {
  g_ = &g;
  wolne_ = g.Pola();
  ukryty_ = false;
  ilePojedynczych_ = 0;
  for (int c = 0; c < g.Pola(); ++c) {
    kand_[c] = Dziewiec;
    wartosc_[c] = 0;
  }
  for (int c = 0; c < g.Pola(); ++c)
    if (cyfry[c] != 0 && !Przypisz(c, cyfry[c])) return false;
  return true;
}

bool Stan::Usun(int c, Cyfry cyfry) {
  const Cyfry przed = kand_[c];
  kand_[c] = static_cast<Cyfry>(przed & ~cyfry);
  const Cyfry k = kand_[c];
  // A cell is queued only on the change to exactly one bit, so later removals that leave it alone
  // do not queue it again. Placed cells are left out.
  if (k != przed && k != 0 && (k & (k - 1)) == 0 && wartosc_[c] == 0)
    pojedyncze_[ilePojedynczych_++] = static_cast<std::int16_t>(c);
  return k != 0;
}

bool Stan::Przypisz(int c, int d) {
  const Cyfry b = static_cast<Cyfry>(1u << d);
  // Placing the digit a cell already holds succeeds; placing any other digit there fails.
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
  // Naked singles always first: the queue is emptied before each house is
  // looked at for a hidden single. The houses are scanned round and round
  // until a whole round places nothing.
  auto nagie = [&] {
    while (ilePojedynczych_ > 0) {
      const int c = pojedyncze_[--ilePojedynczych_];
      // Cells placed after being queued, and cells emptied in the meantime, are skipped.
      if (wartosc_[c] == 0 && kand_[c] != 0 && !Przypisz(c, Najmniejsza(kand_[c]))) return false;
    }
    return true;
  };
  if (!nagie()) return false;
  const int domow = static_cast<int>(g_->domy.size());
  for (int h = 0, bezZmian = 0; bezZmian < domow; h = (h + 1) % domow) {
    const auto& dom = g_->domy[h];
    const CyfryDomu cyfry = Dom(dom);
    // A digit with no cell left in a house is a contradiction.
    if (cyfry.wszystkie != Dziewiec) return false;
    bool zmiana = false;
    for (Cyfry jedyne = cyfry.jedyne; jedyne; jedyne &= static_cast<Cyfry>(jedyne - 1)) {
      const int d = Najmniejsza(jedyne);
      for (int c : dom)
        if ((kand_[c] & (1u << d)) && wartosc_[c] == 0) {
          if (!Przypisz(c, d)) return false;
          ukryty_ = zmiana = true;
        }
    }
    if (!zmiana) {
      // E.g. with 27 houses, a change at house 5 ends the loop only after houses 6 round to 5 all
      // pass without a placement.
      ++bezZmian;
      continue;
    }
    bezZmian = 0;
    if (!nagie()) return false;
  }
  return true;
}

}  // namespace tarsel
