// Plain GET requests to the maker's services: only to allowed addresses
// (https, or http to loopback), redirects included.
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace tarsel {

// Sends a GET of adres, or returns nullptr when adres may not be used. A
// redirect to an address that may not be used ends the reply with an error.
// agent, when given, is the User-Agent; cisza, when given, the ms without
// data after which the transfer fails.
QNetworkReply* WyslijGet(QNetworkAccessManager& siec, const QUrl& adres, const QByteArray& agent = {}, int cisza = 0);

// Whether the HTTP exchange of a finished reply completed (whatever its
// status code), as opposed to a network failure or an abort.
bool WymianaZakonczona(const QNetworkReply& odpowiedz);

// Line breaks of every kind: CR LF, LF, CR.
const QRegularExpression& KoniecLinii();

// A text body as the game reads it: its lines joined with CR LF, trimmed.
QString TekstOdpowiedzi(const QByteArray& tresc);

}  // namespace tarsel
