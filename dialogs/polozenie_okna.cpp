#include "dialogs/polozenie_okna.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tarsel {

QPoint PolozenieOkna(QSize ekran, QSize okno) {
  const int polowa = ekran.width() / 2;
  // A screen less than half as tall as wide counts as two: for 3840 x 1080 the box centres within
  // 1920, so a 416-wide box gets x = (1920 - 416) / 2 = 752.
  const int szerokosc = ekran.height() < polowa ? polowa : ekran.width();
  return {(szerokosc - okno.width()) / 2, (ekran.height() - okno.height()) / 2};
}

void UmiescNaEkranie(QWidget& okno) {
  const QScreen* ekran = QGuiApplication::primaryScreen();
  // Without a primary screen the window stays where it is.
  if (!ekran) return;
  const QRect g = ekran->geometry();
  okno.move(g.topLeft() + PolozenieOkna(g.size(), okno.size()));
}

void UmiescNadOknem(QWidget& okno) {
  const QWidget* rodzic = okno.parentWidget();
  if (!rodzic || !rodzic->isVisible()) {
    UmiescNaEkranie(okno);
    return;
  }
  QRect r(QPoint(), okno.size());
  r.moveCenter(rodzic->window()->geometry().center());
  okno.move(r.topLeft());
}

}  // namespace tarsel
