/*
 * Checks the installer's desktop integration: how a program path is quoted for an entry's Exec
 * line, that an entry for an awkward path passes desktop-file-validate, how a group becomes nested
 * submenus, and which folders the user and the superuser install into. The folder test changes
 * HOME and two XDG variables and puts them back at its end.
 */
#include "wpisy_menu.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "foldery_pulpitu.h"
#include "zip_testowy.h"

namespace fs = std::filesystem;
using namespace instalator;

TEST(WpisyMenu, TheProgramIsQuotedAsDesktopEntriesNeed) {
  const struct {
    const char *program, *exec;
  } przypadki[] = {
      {"/opt/Kalmeria/Tarsel SUDOKU/tarsel-sudoku", "\"/opt/Kalmeria/Tarsel SUDOKU/tarsel-sudoku\""},
      {"/home/a$b/gra", "\"/home/a\\\\$b/gra\""},
      {"/home/\"x\"/gra", "\"/home/\\\\\"x\\\\\"/gra\""},
      {"/home/100%/gra", "\"/home/100%%/gra\""},
      {"/home/a`b\\c/gra", "\"/home/a\\\\`b\\\\\\\\c/gra\""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(ExecProgramu(p.program), p.exec) << p.program;
}

// The path holds a dollar, quotes, a space and a percent sign at once. Output is merged into one
// channel, so any warning the validator prints fails the empty-output check even when it exits
// with 0.
TEST(WpisyMenu, AnEntryForAnAwkwardFolderStillValidates) {
  QTemporaryDir tmp;
  const fs::path wpis = fs::path(tmp.path().toStdString()) / "gra.desktop";
  std::ofstream(wpis) << WpisSkrotu("Tarsel SUDOKU", "/home/a$b \"c\" 100%/gra", true).toStdString();
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start("desktop-file-validate", {QString::fromStdString(wpis.string())});
  p.waitForFinished();
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_EQ(p.readAll(), "");
}

// Empty components from the leading, doubled and trailing slashes are dropped. Each level's
// .directory name joins all levels up to it with '-'. The menu file escapes '&' and nests one Menu
// per level, and it lists the entries only in the innermost one.
TEST(WpisyMenu, TheGroupIsASubmenuPerLevel) {
  const QStringList poziomy = PoziomyGrupy("/Kalmeria//Tarsel SUDOKU/");
  EXPECT_EQ(poziomy, (QStringList{"Kalmeria", "Tarsel SUDOKU"}));
  EXPECT_EQ(NazwaKatalogu(poziomy, 0), "Kalmeria.directory");
  EXPECT_EQ(NazwaKatalogu(poziomy, 1), "Kalmeria-Tarsel SUDOKU.directory");
  EXPECT_EQ(IdentyfikatorWGrupie(poziomy, "Tarsel SUDOKU"), "Kalmeria-Tarsel SUDOKU-Tarsel SUDOKU.desktop");
  const QString menu = QString::fromUtf8(PlikMenu({"A&B", "C"}, {"A&B-C-S.desktop", "A&B-C-U.desktop"}));
  EXPECT_TRUE(menu.contains("<Menu>\n    <Name>A&amp;B</Name>\n    <Directory>A&amp;B.directory</Directory>\n"
                            "    <Menu>\n      <Name>C</Name>\n      <Directory>A&amp;B-C.directory</Directory>\n"
                            "      <Include>\n        <Filename>A&amp;B-C-S.desktop</Filename>\n"
                            "        <Filename>A&amp;B-C-U.desktop</Filename>\n      </Include>\n"
                            "    </Menu>\n  </Menu>\n</Menu>\n"))
      << menu.toStdString();
}

// $HOME in user-dirs.dirs is read against the temporary home. The data folders follow
// XDG_DATA_HOME and merged menus follow XDG_CONFIG_HOME. The install base stays under HOME itself.
TEST(FolderyPulpitu, FollowTheHomeTheXdgVariablesAndTheUserDirs) {
  QTemporaryDir tmp;
  const QByteArray dom = tmp.path().toUtf8();
  const QByteArray stare[] = {qgetenv("HOME"), qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CONFIG_HOME")};
  qputenv("HOME", dom);
  qputenv("XDG_DATA_HOME", dom + "/dane");
  qputenv("XDG_CONFIG_HOME", dom + "/konf");
  QDir().mkpath(tmp.path() + "/konf");
  QDir().mkpath(tmp.path() + "/Biurko");
  std::ofstream(tmp.path().toStdString() + "/konf/user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Biurko\"\n";
  const FolderyPulpitu f = FolderyInstalacji(KorzenieUzytkownika(), false);
  const fs::path d = dom.toStdString();
  EXPECT_EQ(f.ikony, d / "dane/icons/hicolor/");
  EXPECT_EQ(f.aplikacje, d / "dane/applications/");
  EXPECT_EQ(f.katalogiMenu, d / "dane/desktop-directories/");
  EXPECT_EQ(f.menuScalone, d / "konf/menus/applications-merged/");
  EXPECT_EQ(f.pulpit, d / "Biurko/");
  EXPECT_EQ(f.baza, d / ".local/opt/");
  // The superuser installs for everyone.
  const FolderyPulpitu systemowe = FolderySystemowe();
  // The branch depends on who runs the test: as root the system folders are expected, otherwise
  // the user's.
  EXPECT_EQ(systemowe.baza, ::geteuid() == 0 ? fs::path("/opt/") : d / ".local/opt/");
  EXPECT_EQ(systemowe.aplikacje, ::geteuid() == 0 ? fs::path("/usr/local/share/applications/") : d / "dane/applications/");
  const char* nazwy[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
  // A variable that was unset before (a null QByteArray) is unset again, not set to empty.
  for (int i = 0; i < 3; ++i) stare[i].isNull() ? qunsetenv(nazwy[i]) : qputenv(nazwy[i], stare[i]);
}
