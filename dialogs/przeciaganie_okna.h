// Moving a borderless window by a strip of its own, as by a title bar: a
// left press on the strip takes hold, moves follow the pointer, the release
// lets go. The window's mouse handlers pass their events here.
#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace tarsel {

class PrzeciaganieOkna {
 public:
  // naPasku: the press was on the strip.
  void Wcisniety(const QWidget& okno, const QMouseEvent& e, bool naPasku);
  void Przesuniety(QWidget& okno, const QMouseEvent& e) const;
  void Zwolniony(const QMouseEvent& e);

 private:
  bool trwa_ = false;
  QPoint chwyt_;  // pointer position relative to the window's corner
};

}  // namespace tarsel
