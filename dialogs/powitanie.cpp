#include "dialogs/powitanie.h"

#include <QApplication>
#include <QPainter>

#include "dialogs/polozenie_okna.h"

namespace tarsel {

OknoPowitalne::OknoPowitalne(const QString& obraz, QSize rozmiar)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), obraz_(obraz) {
  setFixedSize(rozmiar);
  setAttribute(Qt::WA_DeleteOnClose, false);
  UmiescNaEkranie(*this);
}

void OknoPowitalne::Pokaz() {
  show();
  repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void OknoPowitalne::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (obraz_.isNull())
    p.fillRect(rect(), Qt::black);
  else
    p.drawPixmap(rect(), obraz_);
}

}  // namespace tarsel
