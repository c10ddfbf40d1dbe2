/*
 * Works out where an installation and its desktop entries go. KorzenieUzytkownika takes the home
 * folder and Qt's writable data, config and desktop locations. FolderyInstalacji maps these roots
 * to either a per-user layout or a system layout under k.system. FolderySystemowe picks the system
 * layout when the effective user is root.
 */
#include "foldery_pulpitu.h"

#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

namespace instalator {

namespace fs = std::filesystem;

namespace {

fs::path Sciezka(QStandardPaths::StandardLocation l) { return QStandardPaths::writableLocation(l).toStdString(); }

}  // namespace

KorzeniePulpitu KorzenieUzytkownika() {
  return {QDir::homePath().toStdString(), Sciezka(QStandardPaths::GenericDataLocation),
          Sciezka(QStandardPaths::GenericConfigLocation), Sciezka(QStandardPaths::DesktopLocation)};
}

FolderyPulpitu FolderyInstalacji(const KorzeniePulpitu& k, bool dlaWszystkich) {
  FolderyPulpitu f;
  // Joining "" adds a trailing separator, so "/home/a/Desktop" becomes "/home/a/Desktop/", ending
  // in "/" like the other folders.
  f.pulpit = k.pulpit / "";
  if (dlaWszystkich) {
    // Relative parts are joined under k.system, so a different system root moves the whole layout
    // beneath it.
    const fs::path wspolne = k.system / "usr/local/share";
    f.baza = k.system / "opt/";
    f.aplikacje = wspolne / "applications/";
    f.katalogiMenu = wspolne / "desktop-directories/";
    f.menuScalone = k.system / "etc/xdg/menus/applications-merged/";
    f.ikony = wspolne / "icons/hicolor/";
  } else {
    f.baza = k.dom / ".local/opt/";
    f.aplikacje = k.dane / "applications/";
    f.katalogiMenu = k.dane / "desktop-directories/";
    f.menuScalone = k.konfiguracja / "menus/applications-merged/";
    f.ikony = k.dane / "icons/hicolor/";
  }
  return f;
}

// geteuid checks the effective user, so a run through sudo also installs for everyone.
FolderyPulpitu FolderySystemowe() { return FolderyInstalacji(KorzenieUzytkownika(), ::geteuid() == 0); }

}  // namespace instalator
