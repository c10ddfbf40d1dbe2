// Rozmowa shown in the game's own boxes, modal over a parent window. The
// frame timer keeps running in the boxes' event loop (the main window marks
// the box up itself, ui/rozmowa_nad_oknem.h).
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "data/rozmowa.h"

namespace tarsel {

class RozmowaOkien : public Rozmowa {
 public:
  // obrazy: the folder of the window pictures (the program's Dane/).
  explicit RozmowaOkien(QString obrazy, QWidget* rodzic = nullptr);

  // The window the boxes belong to; the game's main window once it exists.
  void UstawRodzica(QWidget* rodzic) { rodzic_ = rodzic; }

  void PokazKomunikat(const std::string& tekst, int znak) override;
  bool Pytanie(const std::string& tekst) override;

 private:
  QString obrazy_;
  QPointer<QWidget> rodzic_;
};

}  // namespace tarsel
