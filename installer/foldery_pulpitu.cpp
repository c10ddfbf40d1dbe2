#include "foldery_pulpitu.h"

#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

namespace instalator {

namespace {

std::filesystem::path Sciezka(QStandardPaths::StandardLocation l) {
  return QStandardPaths::writableLocation(l).toStdString();
}

}  // namespace

FolderyPulpitu FolderySystemowe() {
  const std::filesystem::path dom = QDir::homePath().toStdString();
  const std::filesystem::path dane = Sciezka(QStandardPaths::GenericDataLocation);
  FolderyPulpitu f;
  f.baza = ::geteuid() == 0 ? std::filesystem::path("/opt/") : dom / ".local/opt/";
  f.aplikacje = dane / "applications/";
  f.katalogiMenu = dane / "desktop-directories/";
  f.menuScalone = Sciezka(QStandardPaths::GenericConfigLocation) / "menus/applications-merged/";
  f.pulpit = Sciezka(QStandardPaths::DesktopLocation) / "";
  f.ikony = dane / "icons/hicolor/";
  return f;
}

}  // namespace instalator
