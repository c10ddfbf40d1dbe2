/*
 * Streams one GET reply into a QSaveFile. Start opens the temporary file, sends the request
 * through WyslijGet and hooks three signals of the reply. metaDataChanged refuses an announced
 * length over the limit, readyRead passes whole blocks to Czytaj, and finished runs Zakoncz.
 * Zakoncz drains the rest, decides the result, commits the file only on success and calls koniec.
 * The flags przerwane_, zaDuzo_ and bladZapisu_, set by any step, outrank the reply's own status.
 */
#include "online/pobieranie.h"

#include <QNetworkReply>

#include "online/siec.h"

namespace tarsel {

Pobieranie::Pobieranie(QNetworkAccessManager& siec, QUrl adres, QString plik, qint64 limit, QByteArray agent,
                       std::function<void(qint64)> blok, std::function<void(Wynik)> koniec)
    : siec_(siec),
      adres_(std::move(adres)),
      limit_(limit),
      agent_(std::move(agent)),
      blok_(std::move(blok)),
      koniec_(std::move(koniec)),
      plik_(std::make_unique<QSaveFile>(plik)) {}

Pobieranie::~Pobieranie() {
  // Disconnecting first keeps the lambdas that capture this from running after the object is gone;
  // QPointer turns this into a no-op once the reply has been deleted.
  if (odpowiedz_) {
    odpowiedz_->disconnect();
    odpowiedz_->deleteLater();  // which stops it
  }
}

bool Pobieranie::Start() {
  if (!plik_->open(QIODevice::WriteOnly)) return false;
  odpowiedz_ = WyslijGet(siec_, adres_, agent_, CiszaPobierania);
  if (!odpowiedz_) {
    plik_.reset();
    return false;
  }
  // Each connection uses the reply as its context, so it disappears together with the reply.
  QObject::connect(odpowiedz_, &QNetworkReply::metaDataChanged, odpowiedz_, [this] {
    const QVariant dlugosc = odpowiedz_->header(QNetworkRequest::ContentLengthHeader);
    // Without a Content-Length the variant is invalid, so only the bytes counted in Czytaj bound
    // such a download.
    if (dlugosc.isValid() && dlugosc.toLongLong() > limit_) {
      zaDuzo_ = true;
      odpowiedz_->abort();
    }
  });
  QObject::connect(odpowiedz_, &QNetworkReply::readyRead, odpowiedz_, [this] { Czytaj(false); });
  QObject::connect(odpowiedz_, &QNetworkReply::finished, odpowiedz_, [this] { Zakoncz(); });
  return true;
}

void Pobieranie::Przerwij() {
  if (skonczone_ || !odpowiedz_) return;
  przerwane_ = true;
  odpowiedz_->abort();
}

// Whole blocks while the transfer runs, the last short one at its end.
void Pobieranie::Czytaj(bool wszystko) {
  // With wszystko false, 2500 available bytes give two 1024-byte blocks and leave 452 waiting; at
  // the end, wszystko true sends those 452 as the last short block.
  while (!bladZapisu_ && !zaDuzo_ && odpowiedz_ &&
         (odpowiedz_->bytesAvailable() >= RozmiarBloku || (wszystko && odpowiedz_->bytesAvailable() > 0))) {
    const QByteArray dane = odpowiedz_->read(RozmiarBloku);
    bajty_ += dane.size();
    // Counting before the write means the bytes that cross the limit are never written, so the
    // file holds at most limit bytes.
    if (bajty_ > limit_) {
      zaDuzo_ = true;
      odpowiedz_->abort();
      return;
    }
    if (plik_->write(dane) != dane.size()) {
      bladZapisu_ = true;
      odpowiedz_->abort();
      return;
    }
    if (blok_) blok_(++bloki_);
  }
}

void Pobieranie::Zakoncz() {
  // A second call returns at once.
  if (skonczone_) return;
  Czytaj(true);
  skonczone_ = true;
  const bool udane = !przerwane_ && !zaDuzo_ && !bladZapisu_ && WymianaZakonczona(*odpowiedz_);
  odpowiedz_->deleteLater();
  odpowiedz_ = nullptr;
  // An abort by Przerwij outranks an oversize, and an oversize outranks a plain failure. Pobrano
  // needs both a good exchange and a successful commit.
  Wynik wynik = przerwane_ ? Wynik::Przerwano : zaDuzo_ ? Wynik::ZaDuzo : Wynik::Blad;
  if (udane && plik_->commit()) wynik = Wynik::Pobrano;
  plik_.reset();  // an uncommitted temporary file goes with it
  if (koniec_) koniec_(wynik);
}

}  // namespace tarsel
