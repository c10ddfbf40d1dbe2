// The game's yes/cancel question box.
#pragma once

#include <string_view>

#include "dialogs/okno_pudelka.h"

class QLabel;

namespace tarsel {

inline constexpr int OdpowiedzAnuluj = 0;
inline constexpr int OdpowiedzTak = 1;

class TPytanieTakAnuluj : public OknoPudelka {
 public:
  // obrazy: the folder of the window pictures (the program's Dane/).
  explicit TPytanieTakAnuluj(const QString& obrazy, QWidget* rodzic = nullptr);

  void Ustaw(std::string_view pytanie);

  // OdpowiedzTak, or OdpowiedzAnuluj however else the box was closed.
  int OdpowiedzPytania() const { return odpowiedz_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Odpowiedz(int odpowiedz);

  QLabel* lbl2_;
  QLabel* lbl1_;
  int odpowiedz_ = OdpowiedzAnuluj;
};

}  // namespace tarsel
