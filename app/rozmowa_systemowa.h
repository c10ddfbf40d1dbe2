// The system's message box, for the one message shown before the game's own
// windows exist (moving an old player file).
#pragma once

#include <QMessageBox>

#include "data/rozmowa.h"

namespace tarsel {

class RozmowaSystemowa : public Rozmowa {
 public:
  void PokazKomunikat(const std::string& tekst, int znak) override {
    const QString t = QString::fromStdString(tekst);
    if (znak == ZnakBlad)
      QMessageBox::critical(nullptr, "Tarsel SUDOKU", t);
    else
      QMessageBox::information(nullptr, "Tarsel SUDOKU", t);
  }
  bool Pytanie(const std::string& tekst) override {
    return QMessageBox::question(nullptr, "Tarsel SUDOKU", QString::fromStdString(tekst)) == QMessageBox::Yes;
  }
};

}  // namespace tarsel
