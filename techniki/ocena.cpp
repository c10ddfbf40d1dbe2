/*
 * Rates givens by solving them logically. Each round Propaguj applies singles, then techniques are
 * tried from Zablokowani up to the ceiling, and after the first success the round starts again
 * from the easiest. The hardest technique that made progress is kept. When none up to the ceiling
 * helps, the rating is Proby; bad givens or a contradiction give a Wynik that is not solved.
 */
#include "techniki/ocena.h"

#include <algorithm>

#include "techniki/techniki.h"

namespace tarsel {

bool Ocena::Krok(Technika t, Stan& s, Sluchacz* sl) const {
  switch (t) {
    case Technika::Zablokowani: return Zablokowani(u_, s, sl);
    case Technika::NagaPara: return NagiZbior(u_, s, 2, sl);
    case Technika::UkrytaPara: return UkrytyZbior(u_, s, 2, sl);
    case Technika::NagaTrojka: return NagiZbior(u_, s, 3, sl);
    case Technika::UkrytaTrojka: return UkrytyZbior(u_, s, 3, sl);
    case Technika::NagaCzworka: return NagiZbior(u_, s, 4, sl);
    case Technika::UkrytaCzworka: return UkrytyZbior(u_, s, 4, sl);
    case Technika::XWing: return Ryba(u_, s, 2, sl);
    case Technika::XYWing: return XYWing(u_, s, sl);
    case Technika::XYZWing: return XYZWing(u_, s, sl);
    case Technika::WWing: return WWing(u_, s, sl);
    case Technika::Swordfish: return Ryba(u_, s, 3, sl);
    case Technika::Kolorowanie: return ProsteKolorowanie(u_, s, sl);
    case Technika::Jellyfish: return Ryba(u_, s, 4, sl);
    case Technika::XLancuch: return XLancuch(u_, s, NajwiecejSilnychXLancucha, sl);
    case Technika::XYLancuch: return XYLancuch(u_, s, NajwiecejPolXYLancucha, sl);
    // Techniques without a case, singles and Proby among them, change nothing here.
    default: return false;
  }
}

Wynik Ocena::Ocen(const Cyfrowka& dane, Technika najwyzej) const {
  Wynik w;
  Stan s;
  if (!s.Ustaw(u_.g, dane)) return w;
  for (;;) {
    // A contradiction returns w unsolved, with the techniques rated so far.
    if (!s.Propaguj()) return w;
    // Hidden singles count only when Propaguj reports having used one.
    if (s.UzytoUkrytego()) w.najtrudniejsza = std::max(w.najtrudniejsza, Technika::Ukryty);
    if (s.Wolne() == 0) {
      w.rozwiazana = true;
      w.rozwiazanie = s.Wartosci();
      return w;
    }
    bool postep = false;
    // The loop ends at the first technique that changes something, so singles run again before any
    // harder technique is tried.
    for (int t = static_cast<int>(Technika::Zablokowani); t <= static_cast<int>(najwyzej) && !postep; ++t) {
      const auto technika = static_cast<Technika>(t);
      postep = Krok(technika, s);
      if (postep) w.najtrudniejsza = std::max(w.najtrudniejsza, technika);
    }
    if (!postep) {
      // Proby replaces any lower rating, and rozwiazana stays false.
      w.najtrudniejsza = Technika::Proby;
      return w;
    }
  }
}

}  // namespace tarsel
