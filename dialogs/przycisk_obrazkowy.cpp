#include "dialogs/przycisk_obrazkowy.h"

#include <QPainter>

namespace tarsel {

PrzyciskObrazkowy::PrzyciskObrazkowy(QWidget* rodzic, QRect miejsce, QPixmap podswietlony)
    : QAbstractButton(rodzic), podswietlony_(std::move(podswietlony)) {
  setGeometry(miejsce);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
}

void PrzyciskObrazkowy::paintEvent(QPaintEvent*) {
  if (!podPrzyciskiem_ || podswietlony_.isNull()) return;
  QPainter(this).drawPixmap(0, 0, podswietlony_);
}

void PrzyciskObrazkowy::enterEvent(QEnterEvent* e) {
  QAbstractButton::enterEvent(e);
  podPrzyciskiem_ = true;
  update();
}

void PrzyciskObrazkowy::leaveEvent(QEvent* e) {
  QAbstractButton::leaveEvent(e);
  podPrzyciskiem_ = false;
  update();
}

}  // namespace tarsel
