/*
 * Sends GET requests only to addresses AdresDozwolony accepts, checking every redirect as well. It
 * also judges whether an exchange ended with an HTTP answer, and turns every line ending in a
 * reply's text into CRLF.
 */
#include "online/siec.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "data/adres_serwisu.h"

namespace tarsel {

namespace {

bool Dozwolony(const QUrl& adres) { return AdresDozwolony(adres.toString(QUrl::FullyEncoded).toStdString()); }

}  // namespace

QNetworkReply* WyslijGet(QNetworkAccessManager& siec, const QUrl& adres, const QByteArray& agent, int cisza) {
  if (!Dozwolony(adres)) return nullptr;
  QNetworkRequest zadanie(adres);
  // With UserVerifiedRedirectPolicy, Qt waits for redirectAllowed, so each hop, resolved against
  // the current URL, is checked first; a refused hop aborts the reply.
  zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  zadanie.setMaximumRedirectsAllowed(5);
  // A cisza of zero or less leaves Qt's default transfer timeout.
  if (cisza > 0) zadanie.setTransferTimeout(cisza);
  if (!agent.isEmpty()) zadanie.setHeader(QNetworkRequest::UserAgentHeader, agent);
  QNetworkReply* odpowiedz = siec.get(zadanie);
  QObject::connect(odpowiedz, &QNetworkReply::redirected, odpowiedz, [odpowiedz](const QUrl& cel) {
    if (Dozwolony(odpowiedz->url().resolved(cel)))
      emit odpowiedz->redirectAllowed();
    else
      odpowiedz->abort();
  });
  return odpowiedz;
}

bool WymianaZakonczona(const QNetworkReply& odpowiedz) {
  // No status code means no HTTP answer came.
  if (!odpowiedz.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return false;
  const auto blad = odpowiedz.error();
  // Content and server errors still count as a finished exchange. Other errors, such as an aborted
  // transfer, give false even when a status came.
  return blad == QNetworkReply::NoError ||
         (blad >= QNetworkReply::ContentAccessDenied && blad <= QNetworkReply::UnknownContentError) ||
         (blad >= QNetworkReply::InternalServerError && blad <= QNetworkReply::UnknownServerError);
}

const QRegularExpression& KoniecLinii() {
  static const QRegularExpression k(QStringLiteral("\r\n|\n|\r"));
  return k;
}

QString TekstOdpowiedzi(const QByteArray& tresc) {
  // "a\r\nb\nc\r" becomes "a\r\nb\r\nc\r\n" and then "a\r\nb\r\nc" once trimmed.
  return QString::fromUtf8(tresc).split(KoniecLinii()).join(QStringLiteral("\r\n")).trimmed();
}

}  // namespace tarsel
