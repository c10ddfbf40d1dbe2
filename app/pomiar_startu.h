// Start-up measurement: with TARSEL_POMIAR_STARTU set in the environment the
// game prints "pierwsza klatka" once its first composed frame has been
// painted, and ends. The start-up benchmark launches it so.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>

#include "ui/glowna.h"

namespace tarsel {

class PomiarStartu : public QObject {
 public:
  explicit PomiarStartu(TGlowna& glowna) : glowna_(glowna) {
    if (qEnvironmentVariableIsSet("TARSEL_POMIAR_STARTU")) glowna_.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override {
    if (obiekt == &glowna_ && e->type() == QEvent::Paint && glowna_.Skladanie().IleZlozonych() > 0 && !koniec_) {
      koniec_ = true;
      // After this paint has been done.
      QTimer::singleShot(0, [] {
        std::puts("pierwsza klatka");
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  TGlowna& glowna_;
  bool koniec_ = false;
};

}  // namespace tarsel
