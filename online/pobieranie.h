// The streaming download of an update archive: read in blocks of 1024 bytes
// into a temporary file beside the target, which takes the target's name
// only when the whole archive has come. A download larger than its limit
// is refused; one that stalls fails.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace tarsel {

inline constexpr qint64 RozmiarBloku = 1024;
inline constexpr int CiszaPobierania = 30000;  // ms without data that end a download

class Pobieranie {
 public:
  enum class Wynik { Pobrano, Blad, Przerwano, ZaDuzo };

  // blok: called after every block with the number of blocks so far.
  // koniec: called once when the download has ended; ZaDuzo when more than
  // limit bytes came or were announced.
  Pobieranie(QNetworkAccessManager& siec, QUrl adres, QString plik, qint64 limit, QByteArray agent,
             std::function<void(qint64)> blok, std::function<void(Wynik)> koniec);
  ~Pobieranie();
  Pobieranie(const Pobieranie&) = delete;
  Pobieranie& operator=(const Pobieranie&) = delete;

  // false when the download cannot start (the address may not be used or
  // the file cannot be made); koniec is then not called.
  bool Start();
  // Stops a running download; its koniec gets Przerwano.
  void Przerwij();

 private:
  void Czytaj(bool wszystko);
  void Zakoncz();

  QNetworkAccessManager& siec_;
  QUrl adres_;
  qint64 limit_;
  QByteArray agent_;
  std::function<void(qint64)> blok_;
  std::function<void(Wynik)> koniec_;
  std::unique_ptr<QSaveFile> plik_;
  QPointer<QNetworkReply> odpowiedz_;
  qint64 bajty_ = 0, bloki_ = 0;
  bool bladZapisu_ = false, zaDuzo_ = false, przerwane_ = false, skonczone_ = false;
};

}  // namespace tarsel
