// The screen reader port: whether assistive technology listens, and the
// events it is told after each frame. The program wires Qt's accessibility
// (app/porty_programu.h); a test listens itself; with none wired no reader
// listens.
#pragma once

#include <QAccessible>

namespace tarsel {

class CzytnikEkranu {
 public:
  virtual ~CzytnikEkranu() = default;
  virtual bool Slucha() const = 0;
  virtual void Powiadom(QAccessibleEvent* zdarzenie) = 0;
};

class BezCzytnika : public CzytnikEkranu {
 public:
  bool Slucha() const override { return false; }
  void Powiadom(QAccessibleEvent*) override {}
};

}  // namespace tarsel
