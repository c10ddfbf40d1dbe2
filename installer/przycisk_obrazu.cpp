#include "przycisk_obrazu.h"

#include <QPainter>

namespace instalator {

PrzyciskObrazu::PrzyciskObrazu(const QRect& r, QWidget* rodzic, const char* nazwa) : QAbstractButton(rodzic) {
  setObjectName(nazwa);
  setGeometry(r);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void PrzyciskObrazu::UstawObrazy(const QImage& zwykly, const QImage& podswietlony) {
  zwykly_ = zwykly;
  podswietlony_ = podswietlony;
  update();
}

void PrzyciskObrazu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage& obraz = nad_ && !podswietlony_.isNull() ? podswietlony_ : zwykly_;
  if (!isEnabled()) p.setOpacity(0.45);
  if (obraz.isNull()) {
    p.fillRect(rect(), QColor(0xF7, 0xF7, 0xF7));
    p.drawText(rect(), Qt::AlignCenter, text());
  } else {
    p.drawImage(rect(), obraz);
  }
  if (hasFocus()) {
    p.setOpacity(1);
    p.setPen(QPen(KolorFokusu, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

void PrzyciskObrazu::enterEvent(QEnterEvent*) {
  nad_ = true;
  update();
  emit Najechano(true);
}

void PrzyciskObrazu::leaveEvent(QEvent*) {
  nad_ = false;
  update();
  emit Najechano(false);
}

}  // namespace instalator
