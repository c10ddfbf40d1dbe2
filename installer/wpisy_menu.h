// The desktop's menu entries: a shortcut is a .desktop entry, a Start-menu
// group is a submenu made of .directory entries and a menu file merged into
// the applications menu.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace instalator {

// The game's name towards the desktop: its icon's name in the icon theme and
// the class of its windows, the same word as the game gives itself.
inline constexpr char IdentyfikatorGry[] = "tarsel-sudoku";

// A shortcut that starts program in its own folder, with the game's icon
// from the theme and the class of its windows (StartupWMClass), so that a
// launcher matches the window to the entry. Only the entry of the menu's
// games category names the categories: the group's entry and the desktop's
// would put the game into that category a second time.
QByteArray WpisSkrotu(const QString& nazwa, const std::filesystem::path& program, bool wKategoriiGier);
// The Exec value for a program without arguments, quoted as entries need.
QString ExecProgramu(const std::filesystem::path& program);
// The group's entry that removes the game: the removal program (with the
// argument --odinstaluj), or, without one, the uninstall script in a
// terminal. It runs in the program's folder.
QByteArray WpisOdinstalowania(const QString& nazwa, const std::filesystem::path& program, bool wTerminalu);

// The levels of a group path ("Kalmeria/Tarsel SUDOKU"), empty ones left out.
QStringList PoziomyGrupy(const QString& grupa);
// The file names of a group's menu files: the levels up to poziom joined
// with "-", the menu's own file name for the whole group.
QString NazwaKatalogu(const QStringList& poziomy, qsizetype poziom);  // "Kalmeria-Tarsel SUDOKU.directory"
QString NazwaMenu(const QStringList& poziomy);                         // "Kalmeria-Tarsel SUDOKU.menu"
// The desktop-file id of a shortcut lying in the group's folder.
QString IdentyfikatorWGrupie(const QStringList& poziomy, const QString& skrot);

QByteArray WpisKatalogu(const QString& nazwa);
// The submenu of the levels holding the entries wpisy (desktop-file ids).
QByteArray PlikMenu(const QStringList& poziomy, const QStringList& wpisy);

}  // namespace instalator
