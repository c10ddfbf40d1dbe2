// Dragging a window by the pointer, headless: the left button pressed at
// lokalny (window coordinates) on whatever widget lies there, moved by o,
// released. Returns how far the window moved.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tarsel {

inline QPoint Przeciagnij(QWidget& okno, QPoint lokalny, QPoint o) {
  const QPoint start = okno.pos();
  const QPoint globalny = start + lokalny;
  QWidget* cel = okno.childAt(lokalny);
  if (cel == nullptr) cel = &okno;
  const QPoint w = cel->mapFrom(&okno, lokalny);
  QMouseEvent wcisniecie(QEvent::MouseButtonPress, w, globalny, Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(cel, &wcisniecie);
  QMouseEvent ruch(QEvent::MouseMove, w + o, globalny + o, Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(cel, &ruch);
  QMouseEvent puszczenie(QEvent::MouseButtonRelease, w + o, globalny + o, Qt::LeftButton, Qt::NoButton, {});
  QApplication::sendEvent(cel, &puszczenie);
  return okno.pos() - start;
}

}  // namespace tarsel
