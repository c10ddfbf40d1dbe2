/*
 * Paints a QAbstractButton from two pictures, switching between them on pointer enter and leave,
 * and builds such buttons from a strip file holding both pictures one below the other.
 */
#include "dialogs/przycisk_obrazkowy.h"

#include <QPainter>

namespace tarsel {

// With only the highlighted picture, nothing is drawn at rest.
PrzyciskObrazkowy::PrzyciskObrazkowy(QWidget* rodzic, QRect miejsce, QPixmap podswietlony)
    : PrzyciskObrazkowy(rodzic, miejsce, QPixmap(), std::move(podswietlony)) {}

PrzyciskObrazkowy::PrzyciskObrazkowy(QWidget* rodzic, QRect miejsce, QPixmap zwykly, QPixmap podswietlony)
    : QAbstractButton(rodzic), zwykly_(std::move(zwykly)), podswietlony_(std::move(podswietlony)) {
  setGeometry(miejsce);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
}

void PrzyciskObrazkowy::UstawObrazy(QPixmap zwykly, QPixmap podswietlony) {
  zwykly_ = std::move(zwykly);
  podswietlony_ = std::move(podswietlony);
  update();
}

// E.g. offset 35 and size 185 x 35 copy rows 35 to 69 from the strip's left edge.
QPixmap CzescPaska(const QPixmap& pasek, int offset, QSize rozmiar) {
  return pasek.copy(QRect(QPoint(0, offset), rozmiar));
}

void Opisz(QWidget* w, const char* nazwa, const char* opis) {
  w->setAccessibleName(QString::fromUtf8(nazwa));
  w->setAccessibleDescription(QString::fromUtf8(opis));
}

PrzyciskObrazkowy* PrzyciskZPaska(QWidget* rodzic, const char* nazwa, QRect miejsce, const QString& plik,
                                  int offsetZwykly, int offsetPodswietlony) {
  // The strip is loaded once and cut into both pictures at the button's size.
  const QPixmap pasek(plik);
  auto* p = new PrzyciskObrazkowy(rodzic, miejsce, CzescPaska(pasek, offsetZwykly, miejsce.size()),
                                  CzescPaska(pasek, offsetPodswietlony, miejsce.size()));
  p->setObjectName(nazwa);
  return p;
}

void PrzyciskObrazkowy::paintEvent(QPaintEvent*) {
  const QPixmap& obraz = podPrzyciskiem_ ? podswietlony_ : zwykly_;
  // A null picture draws nothing, leaving the window background visible.
  if (obraz.isNull()) return;
  QPainter(this).drawPixmap(0, 0, obraz);
}

void PrzyciskObrazkowy::enterEvent(QEnterEvent* e) {
  QAbstractButton::enterEvent(e);
  // The flag is set after the base call, and update repaints with the highlighted picture.
  podPrzyciskiem_ = true;
  update();
}

void PrzyciskObrazkowy::leaveEvent(QEvent* e) {
  QAbstractButton::leaveEvent(e);
  podPrzyciskiem_ = false;
  update();
}

}  // namespace tarsel
