/*
 * Drags the window by its strip: a left press inside pasek_ stores the pointer's offset from the
 * window corner, moves with the left button held put the window at pointer minus offset, and a
 * left release ends it.
 */
#include "dialogs/okno_z_paskiem.h"

#include <QMouseEvent>

namespace tarsel {

// The frame is always removed, whatever flagi hold.
OknoZPaskiem::OknoZPaskiem(QWidget* rodzic, Qt::WindowFlags flagi, QRect pasek)
    : QDialog(rodzic, flagi | Qt::FramelessWindowHint), pasek_(pasek) {}

void OknoZPaskiem::mousePressEvent(QMouseEvent* e) {
  trwa_ = e->button() == Qt::LeftButton && pasek_.contains(e->position().toPoint());
  if (trwa_) chwyt_ = e->globalPosition().toPoint() - pos();
  QDialog::mousePressEvent(e);
}

void OknoZPaskiem::mouseMoveEvent(QMouseEvent* e) {
  if (trwa_ && (e->buttons() & Qt::LeftButton)) move(e->globalPosition().toPoint() - chwyt_);
  QDialog::mouseMoveEvent(e);
}

void OknoZPaskiem::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) trwa_ = false;
  QDialog::mouseReleaseEvent(e);
}

}  // namespace tarsel
