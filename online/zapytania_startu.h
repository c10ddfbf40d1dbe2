// The two queries of every start, the news and the update service's, sent
// together as soon as the game starts: a service that does not answer
// costs the start-up one time limit, not one for each. A build that does not
// update itself asks only for the news.
#pragma once

#include <QNetworkAccessManager>
#include <memory>
#include <optional>
#include <string_view>

#include "online/zapytanie.h"

namespace tarsel {

struct ZapytaniaStartu {
  // baza: the service's checked base address; wersja: the version text;
  // zAktualizacja: whether the update service is asked at all.
  ZapytaniaStartu(QNetworkAccessManager& siec, std::string_view baza, std::string_view wersja,
                  bool zAktualizacja = true, std::chrono::milliseconds limit = LimitZapytania);

  Zapytanie wiadomosci;
  std::optional<Zapytanie> aktualizacja;  // none when not asked
};

}  // namespace tarsel
