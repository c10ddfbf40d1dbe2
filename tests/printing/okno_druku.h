// Answers the system print dialog that the code under test shows: while
// the object lives, a timer waits for a print dialog to become the active
// modal window and acts on it once.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QTimer>
#include <functional>

namespace tarsel::testy {

class ObslugaOknaDruku {
 public:
  explicit ObslugaOknaDruku(std::function<void(QPrintDialog&)> dzialanie) : dzialanie_(std::move(dzialanie)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!d || d == ostatnie_) return;
      ostatnie_ = d;
      ++pokazane_;
      dzialanie_(*d);
    });
    timer_.start(10);
  }

  int Pokazane() const { return pokazane_; }

 private:
  std::function<void(QPrintDialog&)> dzialanie_;
  QTimer timer_;
  QPointer<QPrintDialog> ostatnie_;
  int pokazane_ = 0;
};

// Chooses the dialog's own PDF output (the last entry of its printer list)
// with the file name, and prints.
inline void DrukujDoPliku(QPrintDialog& d, const QString& plik) {
  auto* drukarki = d.findChild<QComboBox*>("printers");
  auto* nazwa = d.findChild<QLineEdit*>("filename");
  if (!drukarki || !nazwa) {
    ADD_FAILURE() << "the print dialog has no printer list or file name";
    d.reject();
    return;
  }
  drukarki->setCurrentIndex(drukarki->count() - 1);
  EXPECT_TRUE(drukarki->currentText().contains("PDF")) << drukarki->currentText().toStdString();
  nazwa->setText(plik);
  d.accept();
}

}  // namespace tarsel::testy
