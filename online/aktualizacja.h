// The update check of every start: the service's answer, the question to
// the player and the download dialog; a new version in place is started,
// and the game ends once it has confirmed its start.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <chrono>
#include <optional>
#include <string>

#include "data/rozmowa.h"
#include "online/kroki_aktualizacji.h"
#include "online/przebieg_aktualizacji.h"
#include "online/uruchamianie.h"

class QNetworkAccessManager;

namespace tarsel {

// How long a new version has to confirm its start before the old one takes
// the folder back and undoes the update.
inline constexpr std::chrono::milliseconds LimitStartuNowejWersji{60000};

struct KontekstAktualizacji {
  QNetworkAccessManager& siec;
  Instalacja instalacja;
  std::string stalaWersja;   // the running program's fixed version
  bool flagaAktualizacji;    // FlagaAktualizacji: the player allows updates
  Rozmowa& rozmowa;          // the question and the messages
  Uruchamianie& uruchamianie;
  QString obrazy;            // the window pictures (the program's Dane/)
  QDate dataWydania;         // the running version's release day: older answers are stale
  std::chrono::milliseconds limitStartu = LimitStartuNowejWersji;
  KrokiAktualizacji kroki = {};
};

enum class PoAktualizacji {
  Dalej,            // the old version goes on (nothing changed, or all was put back)
  NowaWersja,       // the new version is in place and has started: the game ends
  PonownaInstalacja // an update could not be undone (the player was told): the game ends
};

// odpowiedz: the update service's body, nullopt when the query failed.
// Silent unless a newer version is offered with a good manifest and the
// player agrees; then the dialog runs, and a failed download, a refused
// archive or an update put back is told to the player. A new version that
// does not confirm its start within kontekst.limitStartu is stopped and
// undone.
PoAktualizacji SprawdzAktualizacje(const std::optional<QByteArray>& odpowiedz, KontekstAktualizacji kontekst);

}  // namespace tarsel
