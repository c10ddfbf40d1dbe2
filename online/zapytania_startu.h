// The two queries of every start, the news and the update service's, sent
// together as soon as the game starts: a service that does not answer
// costs the start-up one time limit, not one for each.
#pragma once

#include <QNetworkAccessManager>
#include <memory>
#include <string_view>

#include "online/zapytanie.h"

namespace tarsel {

struct ZapytaniaStartu {
  // baza: the service's checked base address; wersja: the version text.
  ZapytaniaStartu(QNetworkAccessManager& siec, std::string_view baza, std::string_view wersja,
                  std::chrono::milliseconds limit = LimitZapytania);

  Zapytanie wiadomosci;
  Zapytanie aktualizacja;
};

}  // namespace tarsel
