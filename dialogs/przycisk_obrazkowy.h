// A button drawn by the window's background picture: transparent at rest,
// showing its highlighted picture while the pointer is over it. Hand cursor,
// never takes the keyboard focus (the box handles the keys).
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace tarsel {

class PrzyciskObrazkowy : public QAbstractButton {
 public:
  PrzyciskObrazkowy(QWidget* rodzic, QRect miejsce, QPixmap podswietlony);

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  QPixmap podswietlony_;
  bool podPrzyciskiem_ = false;
};

}  // namespace tarsel
