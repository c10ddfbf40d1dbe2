// The keyboard port: the modifier keys held now, as the system has them. The
// main window reads it when it gets the keyboard back from another window;
// the program wires the system's answer, a test sets one by hand.
#pragma once

#include <QtCore/qnamespace.h>

namespace tarsel {

class KlawiszeSystemu {
 public:
  virtual ~KlawiszeSystemu() = default;
  virtual Qt::KeyboardModifiers Modyfikatory() const = 0;
};

// For runs without a player (benchmarks, screenshots): no key is held.
class BezKlawiszy : public KlawiszeSystemu {
 public:
  Qt::KeyboardModifiers Modyfikatory() const override { return Qt::NoModifier; }
};

}  // namespace tarsel
