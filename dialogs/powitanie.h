// The two splash windows of the start: the large one while the players are
// loaded, the small one while the game starts when the large one is gone.
// Borderless, one picture each, placed like the game's boxes.
#pragma once

#include <QString>
#include <QWidget>

namespace tarsel {

inline constexpr QSize RozmiarPowitania{373, 378};      // TfrmSplash, splash.png
inline constexpr QSize RozmiarPowitaniaMini{400, 100};  // TFrmSplashMini, splash_mini.png

class OknoPowitalne : public QWidget {
 public:
  // obraz: the picture file; the window takes rozmiar whatever its size.
  OknoPowitalne(const QString& obraz, QSize rozmiar);

  // Shows the window and paints it at once, before the event loop runs.
  void Pokaz();

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QPixmap obraz_;
};

}  // namespace tarsel
