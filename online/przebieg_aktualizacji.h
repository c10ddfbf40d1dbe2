// The work of the download dialog: the download of the archive as
// "sud.cab", bounded by the size its signed manifest gives; the check of its
// size and SHA-256 against the manifest and of every entry; the unpacking
// into a work folder, the backup of the running program and the move into
// place (podmiana.h). Nothing in the game folder changes before the archive
// has passed every check and the plan of the move is on disk; a failure
// after that puts everything back.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "online/kroki_aktualizacji.h"
#include "online/odpowiedz_aktualizacji.h"

class QNetworkAccessManager;

namespace tarsel {

class Pobieranie;

struct Instalacja {
  std::filesystem::path folderProgramu;
  std::filesystem::path program;  // the running program, in folderProgramu
  QByteArray klucz;               // the maker's public key (DlugoscKlucza bytes)
};

inline constexpr const char* NazwaArchiwum = "sud.cab";

// What the dialog shows of the work.
class PostepAktualizacji {
 public:
  virtual ~PostepAktualizacji() = default;
  virtual void Akcja(const QString& tekst) = 0;
  virtual void Zakres(int maksimum) = 0;
  virtual void Pozycja(int pozycja) = 0;
};

enum class KoniecAktualizacji {
  Zainstalowano,  // the new version is in place
  Blad,           // the download failed: nothing changed
  Odrzucono,      // the archive is not the one the manifest signs, or unsafe: nothing changed
  Wycofano,       // it could not be moved into place: everything was put back
  NieWycofano,    // ... and putting it back failed: the folder needs the game reinstalled
  BrakKopii,      // the program could not be backed up: nothing changed
  Anulowano,      // the download was stopped
};

class PrzebiegAktualizacji {
 public:
  // kroki: told of every step (kroki_aktualizacji.h).
  PrzebiegAktualizacji(QNetworkAccessManager& siec, Instalacja instalacja, OfertaAktualizacji oferta,
                       PostepAktualizacji& postep, std::function<void(KoniecAktualizacji)> koniec,
                       KrokiAktualizacji kroki = {});
  ~PrzebiegAktualizacji();

  // Starts the download; the rest follows when it has come.
  void Start();
  // Stops the work while it is downloading; false once it is past that.
  bool Anuluj();

 private:
  void Pobrane();
  KoniecAktualizacji Zainstaluj();
  void Zakoncz(KoniecAktualizacji wynik);

  QNetworkAccessManager& siec_;
  Instalacja instalacja_;
  OfertaAktualizacji oferta_;
  PostepAktualizacji& postep_;
  std::function<void(KoniecAktualizacji)> koniec_;
  KrokiAktualizacji kroki_;
  std::unique_ptr<Pobieranie> pobieranie_;
  QObject kontekst_;  // the steps queued after the download die with this
};

}  // namespace tarsel
