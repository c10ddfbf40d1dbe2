/*
 * Builds the start queries' addresses from the service base and starts each query in the
 * constructor, so both run at the same time from the moment the object exists.
 */
#include "online/zapytania_startu.h"

#include <QString>

#include "data/adres_serwisu.h"

namespace tarsel {

namespace {

// StrictMode makes QUrl reject a malformed address instead of repairing it.
QUrl Url(const std::string& adres) { return QUrl(QString::fromStdString(adres), QUrl::StrictMode); }

}  // namespace

ZapytaniaStartu::ZapytaniaStartu(QNetworkAccessManager& siec, std::string_view baza, std::string_view wersja,
                                 bool zAktualizacja, std::chrono::milliseconds limit)
    : wiadomosci(siec, Url(AdresZapytaniaWiadomosci(baza)), limit) {
  // Without the update query the optional stays empty and no request is sent for it.
  if (zAktualizacja) aktualizacja.emplace(siec, Url(AdresZapytaniaAktualizacji(baza, wersja)), limit);
}

}  // namespace tarsel
