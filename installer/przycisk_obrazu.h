// A button drawn as a picture, with another picture while the mouse is over
// it; a disabled one is drawn faded, one with the keyboard's focus framed.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>

namespace instalator {

// The frame of the button with the keyboard's focus.
inline const QColor KolorFokusu{0x1E, 0x5A, 0xC8};

class PrzyciskObrazu : public QAbstractButton {
  Q_OBJECT
 public:
  PrzyciskObrazu(const QRect& r, QWidget* rodzic, const char* nazwa);
  void UstawObrazy(const QImage& zwykly, const QImage& podswietlony = {});
  bool Podswietlony() const { return nad_; }

 signals:
  void Najechano(bool nad);

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;

 private:
  QImage zwykly_, podswietlony_;
  bool nad_ = false;
};

}  // namespace instalator
