#include "dialogs/powitanie.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QThread>
#include <QWindow>

#include "dialogs/polozenie_okna.h"

namespace tarsel {

OknoPowitalne::OknoPowitalne(const QString& obraz, QSize rozmiar)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), obraz_(obraz) {
  setFixedSize(rozmiar);
  setAttribute(Qt::WA_DeleteOnClose, false);
  UmiescNaEkranie(*this);
}

// A window manager maps the window when it gets to it: the picture is
// painted once the window is exposed (waiting a short while at most), as
// the start-up work that follows runs no event loop.
void OknoPowitalne::Pokaz() {
  constexpr int NajdluzejMs = 500;
  show();
  QElapsedTimer czas;
  czas.start();
  while (windowHandle() != nullptr && !windowHandle()->isExposed() && czas.elapsed() < NajdluzejMs) {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(5);
  }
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
