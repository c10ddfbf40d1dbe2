// The installation: the game folder, the program and the uninstall script
// copied from the installer's folder, the archives unpacked into it, the
// game's icon in the icon theme, the menu group and the shortcuts, and the
// record "zr.dat".
#pragma once

#include <QString>
#include <filesystem>

#include "foldery_pulpitu.h"
#include "postep_instalacji.h"
#include "przerwy_postepu.h"

namespace instalator {

inline constexpr char ProgramGry[] = "control.zr_";
inline constexpr char ArchiwumGry[] = "su.cab";
inline constexpr char ArchiwumDodatkowe[] = "Rezurada.cab";
inline constexpr char SkryptOdinstalowania[] = "Odinstaluj_PV_Tarsel_SUDOKU.sh";
inline constexpr char PlikZapisu[] = "zr.dat";
// The game's icon on the medium, one file a size as in a theme folder
// ("48x48/apps/tarsel-sudoku.png" ...), copied into the user's theme.
inline constexpr char FolderIkon[] = "Ikony";
inline constexpr char TekstFolderuMenu[] = "Zakładanie folderu w menu aplikacji";

struct ZadanieInstalacji {
  std::filesystem::path cel;       // T, the game folder
  QString program;                 // E, the program's file name in T
  QString grupa;                   // G, "Kalmeria/Tarsel SUDOKU"
  QString skrot;                   // S, the shortcuts' name
  bool skrotNaPulpicie = true;
  bool skrotWMenuStart = true;
  std::filesystem::path zrodlo;    // the installer's folder
  QString komunikat1, komunikat2, komunikat3;
  PrzerwyPostepu przerwy;
};

// The error text, empty when everything is in place. An error ends the
// installation; what is in place stays.
QString Instaluj(const ZadanieInstalacji& z, const FolderyPulpitu& f, PostepInstalacji& postep);

}  // namespace instalator
