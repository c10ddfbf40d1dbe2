/*
 * Tests one pair of cells for the peer rule through shared code digits (Dziela).
 */
#include "board/sasiedzi.h"

#include "board/kody.h"

namespace tarsel {

bool Sasiedzi(const Model& m, Pole a, Pole b) {
  if (a == b || !m.Zywe(a) || !m.Zywe(b)) return false;
  const int ka = m.Kwadrat[a.x][a.y];
  const int kb = m.Kwadrat[b.x][b.y];
  if ((a.x == b.x || a.y == b.y) && Dziela(ka, kb)) return true;
  // Regions count only within the same Kwadrat code.
  return ka == kb &&
         (Dziela(m.Strefa[a.x][a.y], m.Strefa[b.x][b.y]) || Dziela(m.StrefaDod[a.x][a.y], m.StrefaDod[b.x][b.y]));
}

}  // namespace tarsel
