// The work of the download dialog: the download of the archive beside
// "sud.cab", the check of its signature and of every entry, the backup of
// the running program, the unpacking into a folder of its own and the move
// into place. Nothing in the game folder changes before the archive has
// passed every check; a failure after the backup puts everything back.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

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
inline constexpr const char* PrzedrostekRoboczy = ".aktualizacja";
inline constexpr qint64 NajwiekszeArchiwum = qint64(1) << 30;
inline constexpr qint64 KrotnoscRozmiaru = 4;  // the download limit, times the expected size

// The largest download accepted for an expected size in blocks.
qint64 LimitPobierania(int rozmiarPliku);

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
  Blad,           // download failed or archive refused: nothing changed
  BrakKopii,      // the program could not be backed up: nothing changed
  Anulowano,      // the download was stopped
};

class PrzebiegAktualizacji {
 public:
  PrzebiegAktualizacji(QNetworkAccessManager& siec, Instalacja instalacja, OfertaAktualizacji oferta,
                       PostepAktualizacji& postep, std::function<void(KoniecAktualizacji)> koniec);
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
  std::unique_ptr<Pobieranie> pobieranie_;
  QObject kontekst_;  // the steps queued after the download die with this
};

}  // namespace tarsel
