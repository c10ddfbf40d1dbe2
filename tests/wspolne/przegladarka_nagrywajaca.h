// A browser port that records the addresses it is asked to open.
#pragma once

#include <QUrl>
#include <string>
#include <vector>

#include "game/przegladarka.h"

struct PrzegladarkaNagrywajaca : tarsel::Przegladarka {
  std::vector<QUrl> otwarte;
  void Otworz(const std::string& adres) override { otwarte.push_back(QUrl::fromEncoded(QByteArray::fromStdString(adres))); }
};
