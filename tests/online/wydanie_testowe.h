// A stand for updates: a game folder of the old version (with a backup of an
// even older program), a folder of the new version, and the reference
// service on loopback offering the new version's signed release.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <filesystem>
#include <map>
#include <string>

#include "archiwa_testowe.h"
#include "folder_tymczasowy.h"
#include "online/manifest.h"
#include "serwis_wzorcowy.h"

class StanowiskoAktualizacji {
 public:
  StanowiskoAktualizacji();

  // The archive of the new version, as the release tool packs it.
  QByteArray NowaWersja() const;
  // The manifest of an archive, issued at wydano (by default the day after
  // the running version's release day, DataWydania).
  static tarsel::ManifestAktualizacji Manifest(const QByteArray& archiwum, const QString& wersja = "1.0.4",
                                               const QDateTime& wydano = {});
  // The answer the release tool writes for the manifest, signed with the
  // test key (or with prywatny), naming the archive the service serves.
  static QByteArray Odpowiedz(const tarsel::ManifestAktualizacji& manifest, const QByteArray& prywatny = {});
  // What the service offers: the archive as /sud.cab and the answer.
  void Wystaw(const QByteArray& archiwum, const QByteArray& odpowiedz) const;
  // The genuine release of the archive.
  void WystawPodpisane(const QByteArray& archiwum) const { Wystaw(archiwum, Odpowiedz(Manifest(archiwum))); }
  bool Pobrano() const;

  // The whole game folder before the update and after it (ObrazFolderu).
  static std::map<std::string, std::string> Stara();
  static std::map<std::string, std::string> Nowa();

  static inline const QDate DataWydania{2026, 6, 1};

  FolderTymczasowy tmp{FolderWPamieci()};
  const std::filesystem::path gra = tmp.Sciezka() / "gra";
  const std::filesystem::path nowa = tmp.Sciezka() / "nowa";
  const std::filesystem::path katalogSerwisu = tmp.Sciezka() / "serwis";
  tarsel::SerwisWzorcowy serwis{katalogSerwisu};
};
