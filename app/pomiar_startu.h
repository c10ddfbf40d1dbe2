// Start-up measurement: with TARSEL_POMIAR_STARTU set in the environment the
// game prints "pierwsza klatka" once its first composed frame has been
// painted (the window's first paint: it is shown with that frame ready), and
// ends. The start-up benchmark launches it so.
#pragma once

#include <QCoreApplication>
#include <cstdio>

#include "ui/glowna.h"

namespace tarsel {

inline void UstawPomiarStartu(TGlowna& glowna) {
  if (!qEnvironmentVariableIsSet("TARSEL_POMIAR_STARTU")) return;
  glowna.poPierwszejKlatce = [] {
    std::puts("pierwsza klatka");
    std::fflush(stdout);
    QCoreApplication::exit(0);
  };
}

}  // namespace tarsel
