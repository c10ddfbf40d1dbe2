// A borderless dialog that a strip of its own moves, as a title bar would: a
// left press on the strip takes hold, moves follow the pointer, the release
// lets go.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>

namespace tarsel {

class OknoZPaskiem : public QDialog {
 public:
  OknoZPaskiem(QWidget* rodzic, Qt::WindowFlags flagi, QRect pasek);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QRect pasek_;
  bool trwa_ = false;
  QPoint chwyt_;  // pointer position relative to the window's corner
};

}  // namespace tarsel
