// One query of a service with a time limit: the connection and the answer
// together must come within it, else the query has failed. A body larger
// than its limit fails as well.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace tarsel {

inline constexpr std::chrono::milliseconds LimitZapytania{2000};
inline constexpr qint64 LimitOdpowiedzi = 64 * 1024;

class Zapytanie {
 public:
  // Sends the query at once; the limit runs from now.
  Zapytanie(QNetworkAccessManager& siec, const QUrl& adres, std::chrono::milliseconds limit = LimitZapytania,
            qint64 limitTresci = LimitOdpowiedzi);
  ~Zapytanie();
  Zapytanie(const Zapytanie&) = delete;
  Zapytanie& operator=(const Zapytanie&) = delete;

  // Runs the event loop until the answer has come or the limit has passed:
  // the body when the HTTP exchange completed, nullopt on any failure.
  std::optional<QByteArray> Czekaj();

 private:
  void Zakoncz();

  QPointer<QNetworkReply> odpowiedz_;
  QTimer termin_;
  QByteArray tresc_;
  qint64 limitTresci_;
  bool gotowe_ = false;
  bool przerwane_ = false;
  std::optional<QByteArray> wynik_;
};

}  // namespace tarsel
