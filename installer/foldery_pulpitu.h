// Where an installation and its menu entries go on a freedesktop desktop.
#pragma once

#include <filesystem>

namespace instalator {

struct FolderyPulpitu {
  std::filesystem::path baza;          // ~/.local/opt/ for a user, /opt/ for root
  std::filesystem::path aplikacje;     // ~/.local/share/applications/
  std::filesystem::path katalogiMenu;  // ~/.local/share/desktop-directories/
  std::filesystem::path menuScalone;   // ~/.config/menus/applications-merged/
  std::filesystem::path pulpit;        // the XDG desktop folder
  std::filesystem::path ikony;         // ~/.local/share/icons/hicolor/, the icon theme
};

// The folders of the user running the installer, from HOME, the XDG
// variables and the user-dirs file.
FolderyPulpitu FolderySystemowe();

}  // namespace instalator
