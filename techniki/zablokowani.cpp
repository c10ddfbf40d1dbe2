/*
 * Applies locked candidates to every stored pair of intersecting houses, house a confining the
 * digit and house b losing it. Because each pair is stored in both orders, one pass covers both
 * pointing and claiming.
 */
#include "techniki/techniki.h"

namespace tarsel {

bool Zablokowani(const Uklad& u, Stan& s, Sluchacz* sl) {
  bool zmiana = false;
  for (const auto& p : u.przeciecia) {
    Cyfry wewnatrz = 0, poza = 0, wB = 0;
    for (int c : p.wspolne) wewnatrz |= s.Wartosc(c) ? 0 : s.Kandydaci(c);
    // Placed cells count here too: a placed cell's only candidate is its digit, so a digit already
    // placed in the rest of a is not locked.
    for (int c : p.tylkoA) poza |= s.Kandydaci(c);
    for (int c : p.tylkoB) wB |= s.Wartosc(c) ? 0 : s.Kandydaci(c);
    // A digit is locked when it is open in the intersection, absent from the rest of a, and still
    // open in the rest of b.
    const Cyfry zamkniete = static_cast<Cyfry>(wewnatrz & ~poza & wB);
    // All the locked digits at once; one at a time for a listener.
    for (Cyfry reszta = zamkniete; reszta;) {
      // reszta & -reszta keeps the lowest set bit: reszta 0b10100 gives porcja 0b100.
      const Cyfry porcja = sl ? static_cast<Cyfry>(reszta & -reszta) : reszta;
      reszta = static_cast<Cyfry>(reszta & ~porcja);
      bool tu = false;
      for (int c : p.tylkoB)
        if (s.Wartosc(c) == 0 && (s.Kandydaci(c) & porcja)) {
          s.Usun(c, porcja);
          tu = true;
        }
      zmiana |= tu;
      if (!tu || !sl) continue;
      Wzor w{Technika::Zablokowani, 0, porcja, {}, {}, {p.a}, {p.b}};
      for (int c : p.wspolne)
        if (s.Wartosc(c) == 0 && (s.Kandydaci(c) & porcja)) w.pola.push_back(c);
      if (!sl->Znaleziono(w)) return true;
    }
  }
  return zmiana;
}

}  // namespace tarsel
