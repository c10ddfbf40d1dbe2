// A picture button: its normal picture at rest (none when the window's
// background already shows the button), its highlighted picture while the
// pointer is over it. Hand cursor, never takes the keyboard focus (the window
// handles the keys).
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

namespace tarsel {

class PrzyciskObrazkowy : public QAbstractButton {
 public:
  PrzyciskObrazkowy(QWidget* rodzic, QRect miejsce, QPixmap podswietlony);
  PrzyciskObrazkowy(QWidget* rodzic, QRect miejsce, QPixmap zwykly, QPixmap podswietlony);

  void UstawObrazy(QPixmap zwykly, QPixmap podswietlony);
  bool PodPrzyciskiem() const { return podPrzyciskiem_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  QPixmap zwykly_;
  QPixmap podswietlony_;
  bool podPrzyciskiem_ = false;
};

// The part of a button strip (both pictures one below the other) at the
// offset, in the button's size.
QPixmap CzescPaska(const QPixmap& pasek, int offset, QSize rozmiar);

// What a screen reader says of a control drawn as a picture: its name and
// what it does.
void Opisz(QWidget* w, const char* nazwa, const char* opis);

// A button at miejsce whose pictures are the strip file's parts at the
// normal and the highlighted offset.
PrzyciskObrazkowy* PrzyciskZPaska(QWidget* rodzic, const char* nazwa, QRect miejsce, const QString& plik,
                                  int offsetZwykly, int offsetPodswietlony);

}  // namespace tarsel
