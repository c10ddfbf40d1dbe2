// The game's one name towards the desktop: the file name of its desktop
// entry, the name of its icon and the class of its windows. On X11 Qt takes
// the class part of WM_CLASS from the application name (the instance part
// from the program's file name, the same word), on Wayland the app id from
// the desktop file name; the entries' StartupWMClass names this word, so a
// launcher finds the game's windows.
#pragma once

#include <QGuiApplication>

namespace tarsel {

inline constexpr char IdentyfikatorGry[] = "tarsel-sudoku";

// Before the first window: Qt reads both when it creates one.
inline void UstawTozsamosc() {
  QCoreApplication::setApplicationName(QString::fromLatin1(IdentyfikatorGry));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(IdentyfikatorGry));
}

}  // namespace tarsel
