// The techniques beyond the singles, each a step that takes candidates away
// on the peer graph and returns true when it took any. They work on every
// house of the kind (lines, boxes and extra regions of every grid); the
// fish take lines of one direction as base and the other as cover.
//
// Given a Sluchacz, a technique reports each instance that took something
// away, right after taking it, and stops when the listener says so; the
// instances it reports are the smallest the explanation names: one digit of
// a locked set, one end of a chain.
#pragma once

#include "techniki/uklad.h"
#include "techniki/wzor.h"

namespace tarsel {

// A digit of a house confined to its intersection with another house leaves
// the rest of the other house (pointing and claiming).
bool Zablokowani(const Uklad& u, Stan& s, Sluchacz* sl = nullptr);

// k cells of a house with k candidates between them (naked), or k digits of
// a house with k cells between them (hidden), k = 2..4.
bool NagiZbior(const Uklad& u, Stan& s, int k, Sluchacz* sl = nullptr);
bool UkrytyZbior(const Uklad& u, Stan& s, int k, Sluchacz* sl = nullptr);

// n base lines holding a digit only within n cover lines of the other
// direction: X-Wing (2), Swordfish (3), Jellyfish (4).
bool Ryba(const Uklad& u, Stan& s, int n, Sluchacz* sl = nullptr);

bool XYWing(const Uklad& u, Stan& s, Sluchacz* sl = nullptr);
bool XYZWing(const Uklad& u, Stan& s, Sluchacz* sl = nullptr);
bool WWing(const Uklad& u, Stan& s, Sluchacz* sl = nullptr);

// The conjugate pairs of a digit in two colours: a colour seen by itself is
// false; a cell seeing both colours loses the digit.
bool ProsteKolorowanie(const Uklad& u, Stan& s, Sluchacz* sl = nullptr);

// Alternating chains of strong and weak links of one digit, with at most
// `silnych` strong links.
bool XLancuch(const Uklad& u, Stan& s, int silnych, Sluchacz* sl = nullptr);
// Chains of two-candidate cells, at most `pol` cells long.
bool XYLancuch(const Uklad& u, Stan& s, int pol, Sluchacz* sl = nullptr);

}  // namespace tarsel
