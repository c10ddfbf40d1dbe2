// Qt's own texts in Polish: the print dialog, the standard buttons and the
// text fields' context menus. The translations travel with the game in
// Tlumaczenia/ beside the program; a program folder without them takes
// those of the Qt installation.
#pragma once

#include <filesystem>

class QTranslator;

namespace tarsel {

inline constexpr const char* FolderTlumaczen = "Tlumaczenia";
inline constexpr const char* PlikTlumaczenQt = "qtbase_pl.qm";

// Loads the Polish translations of Qt and installs them in the application,
// which owns them; nullptr when neither folder holds a readable file.
QTranslator* WczytajTlumaczeniaQt(const std::filesystem::path& folderProgramu);

}  // namespace tarsel
