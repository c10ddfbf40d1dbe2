// Where an installation and its menu entries go on a freedesktop desktop: a
// user's into their home, the superuser's into the system's folders, where
// every user's menu finds them.
#pragma once

#include <filesystem>

namespace instalator {

struct FolderyPulpitu {
  std::filesystem::path baza;          // ~/.local/opt/ for a user, /opt/ for root
  std::filesystem::path aplikacje;     // ~/.local/share/applications/, /usr/local/share/applications/
  std::filesystem::path katalogiMenu;  // ~/.local/share/desktop-directories/, /usr/local/share/desktop-directories/
  std::filesystem::path menuScalone;   // ~/.config/menus/applications-merged/, /etc/xdg/menus/applications-merged/
  std::filesystem::path pulpit;        // the XDG desktop folder of the user running the installer
  std::filesystem::path ikony;         // the hicolor icon theme: ~/.local/share/icons/hicolor/, /usr/local/share/icons/hicolor/
};

// The roots the folders lie under.
struct KorzeniePulpitu {
  std::filesystem::path dom;            // HOME
  std::filesystem::path dane;           // XDG_DATA_HOME, ~/.local/share
  std::filesystem::path konfiguracja;   // XDG_CONFIG_HOME, ~/.config
  std::filesystem::path pulpit;         // the desktop folder of the user-dirs file
  std::filesystem::path system = "/";   // where /opt, /usr/local/share and /etc/xdg lie
};

// The roots of the user running the installer, from HOME, the XDG variables
// and the user-dirs file.
KorzeniePulpitu KorzenieUzytkownika();
// The folders of an installation by a user, or by the superuser for everyone.
FolderyPulpitu FolderyInstalacji(const KorzeniePulpitu& k, bool dlaWszystkich);
// The folders for the user running the installer: for everyone when root.
FolderyPulpitu FolderySystemowe();

}  // namespace instalator
