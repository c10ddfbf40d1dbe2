// The update check of every start: the service's answer, the question to
// the player and the download dialog; a new version in place is started
// and the game ends.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "data/rozmowa.h"
#include "online/przebieg_aktualizacji.h"
#include "online/uruchamianie.h"

class QNetworkAccessManager;

namespace tarsel {

struct KontekstAktualizacji {
  QNetworkAccessManager& siec;
  Instalacja instalacja;
  std::string stalaWersja;   // the running program's fixed version
  bool flagaAktualizacji;    // FlagaAktualizacji: the player allows updates
  Rozmowa& rozmowa;          // the question and the failure message
  Uruchamianie& uruchamianie;
  QString obrazy;            // the window pictures (the program's Dane/)
};

enum class PoAktualizacji {
  Dalej,      // nothing changed: start-up goes on
  NowaWersja  // the new version is in place and was started: the game ends
};

// odpowiedz: the update service's body, nullopt when the query failed.
// Silent unless a newer version is offered and the player agrees; then the
// dialog runs, and a failed download or a refused archive is told to the
// player.
PoAktualizacji SprawdzAktualizacje(const std::optional<QByteArray>& odpowiedz, KontekstAktualizacji kontekst);

}  // namespace tarsel
