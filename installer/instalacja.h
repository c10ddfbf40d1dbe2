// The installation: the game folder, the program, the uninstall script and
// the removal program copied from the installer's folder, the archives
// unpacked into it, the game's icon in the icon theme, the menu group and
// the shortcuts, and the records "zr.dat" and "zr_pliki.dat". One that is
// stopped or fails takes back everything it made.
#pragma once

#include <QString>
#include <filesystem>
#include <vector>

#include "foldery_pulpitu.h"
#include "postep_instalacji.h"
#include "przerwy_postepu.h"

namespace instalator {

inline constexpr char ProgramGry[] = "control.zr_";
inline constexpr char ArchiwumGry[] = "su.cab";
inline constexpr char ArchiwumDodatkowe[] = "Rezurada.cab";
inline constexpr char SkryptOdinstalowania[] = "Odinstaluj_PV_Tarsel_SUDOKU.sh";
// The installer's program itself (beside the medium's start script of the
// plain name), copied into the game folder as the program that asks and
// reports the removal in a window.
inline constexpr char ProgramInstalatora[] = "PV_Tarsel_SUDOKU_instaluj.bin";
inline constexpr char ProgramOdinstalowania[] = "PV_Tarsel_SUDOKU_odinstaluj";
inline constexpr char PlikZapisu[] = "zr.dat";
// The game's icon on the medium, one file a size as in a theme folder
// ("48x48/apps/tarsel-sudoku.png" ...), copied into the user's theme.
inline constexpr char FolderIkon[] = "Ikony";
inline constexpr char TekstFolderuMenu[] = "Zakładanie folderu w menu aplikacji";
inline constexpr char TekstPrzerwania[] = "Instalacja została przerwana.";

struct ZadanieInstalacji {
  std::filesystem::path cel;       // T, the game folder
  QString program;                 // E, the program's file name in T
  QString grupa;                   // G, "Kalmeria/Tarsel SUDOKU"
  QString skrot;                   // S, the shortcuts' name
  QString skrotOdinstalowania;     // the group's removal entry; "Odinstaluj " + S when empty
  bool skrotNaPulpicie = true;
  bool skrotWMenuStart = true;
  std::filesystem::path zrodlo;    // the installer's folder
  QString komunikat1, komunikat2, komunikat3;
  PrzerwyPostepu przerwy;
};

// A file of the installer's folder copied into the game folder as it is.
struct KopiaZNosnika {
  std::filesystem::path zrodlo;
  std::filesystem::path cel;  // relative to the game folder
  bool wykonywalny = false;
};

// Beside the game program, what the installer's folder holds of: the
// uninstall script, the installer (as the removal program) and the message
// icons it shows.
std::vector<KopiaZNosnika> DodatkiNosnika(const std::filesystem::path& zrodlo);

// The error text, empty when everything is in place; TekstPrzerwania when
// postep asked to stop. Either way what this installation made is taken
// back: the folders it created and the files that were not there before it.
QString Instaluj(const ZadanieInstalacji& z, const FolderyPulpitu& f, PostepInstalacji& postep);

}  // namespace instalator
