// Removing the game from a window (the installer copied into the game
// folder, started with --odinstaluj): the uninstall script's question shown
// in the installer's message box, the script run on a yes, and what it says
// shown after it.
#pragma once

#include <QProcessEnvironment>
#include <filesystem>

#include "okna_instalatora.h"

namespace instalator {

inline constexpr char ArgumentOdinstalowania[] = "--odinstaluj";

// 0 when the game was removed or the player said no, 1 when the script
// refused or failed.
int Odinstaluj(const std::filesystem::path& skrypt, OknaInstalatora& okna,
               const QProcessEnvironment& srodowisko = QProcessEnvironment::systemEnvironment());

}  // namespace instalator
