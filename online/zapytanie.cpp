/*
 * Runs one GET with a deadline and a cap on the body size. The constructor sends it and arms a
 * single-shot timer; chunks gather in tresc_ as they arrive, and either the timer or an oversized
 * body aborts the reply. Zakoncz runs on finished, only once, and keeps the body only when nothing
 * aborted it and the exchange completed; Czekaj runs a local event loop until then.
 */
#include "online/zapytanie.h"

#include <QEventLoop>
#include <QNetworkReply>

#include "online/siec.h"

namespace tarsel {

Zapytanie::Zapytanie(QNetworkAccessManager& siec, const QUrl& adres, std::chrono::milliseconds limit,
                     qint64 limitTresci)
    : limitTresci_(limitTresci) {
  odpowiedz_ = WyslijGet(siec, adres);
  // When WyslijGet refuses the address the query is finished at once, and Czekaj returns nullopt
  // without waiting.
  if (!odpowiedz_) {
    gotowe_ = true;
    return;
  }
  const auto przerwij = [this] {
    przerwane_ = true;
    if (odpowiedz_) odpowiedz_->abort();
  };
  QObject::connect(odpowiedz_, &QNetworkReply::readyRead, odpowiedz_, [this, przerwij] {
    tresc_ += odpowiedz_->readAll();
    // Reading as data arrives lets the cap stop a large body early rather than after it is all
    // buffered.
    if (tresc_.size() > limitTresci_) przerwij();
  });
  QObject::connect(odpowiedz_, &QNetworkReply::finished, odpowiedz_, [this] { Zakoncz(); });
  termin_.setSingleShot(true);
  termin_.setTimerType(Qt::PreciseTimer);
  // Aborting ends the reply, whose finished signal then runs Zakoncz with przerwane_ set, so the
  // result stays nullopt.
  QObject::connect(&termin_, &QTimer::timeout, przerwij);
  termin_.start(limit);
}

Zapytanie::~Zapytanie() {
  if (odpowiedz_) {
    // Disconnecting first stops the lambdas that capture this from running after the object is
    // gone.
    odpowiedz_->disconnect();
    odpowiedz_->deleteLater();  // which stops it
  }
}

void Zapytanie::Zakoncz() {
  // Guards against a second run, which would otherwise use odpowiedz_ after it was set to null.
  if (gotowe_) return;
  gotowe_ = true;
  termin_.stop();
  // Picks up bytes that came after the last readyRead.
  if (odpowiedz_->isOpen()) tresc_ += odpowiedz_->readAll();
  // The size is checked again because the final read may push the body over the limit.
  if (!przerwane_ && tresc_.size() <= limitTresci_ && WymianaZakonczona(*odpowiedz_)) wynik_ = tresc_;
  odpowiedz_->deleteLater();
  odpowiedz_ = nullptr;
}

std::optional<QByteArray> Zapytanie::Czekaj() {
  if (!gotowe_) {
    QEventLoop petla;
    // The finished connection made in the constructor comes first, so Zakoncz has already set
    // gotowe_ and wynik_ when this loop quits.
    QObject::connect(odpowiedz_, &QNetworkReply::finished, &petla, &QEventLoop::quit);
    petla.exec(QEventLoop::ExcludeUserInputEvents);
  }
  return wynik_;
}

}  // namespace tarsel
