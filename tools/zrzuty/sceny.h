// The named scenes of zrzuty: each draws one picture of the game.
#pragma once

#include <QImage>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/lista_obrazow.h"

namespace tarsel::zrzuty {

using Sceny = std::map<std::string, std::function<QImage()>>;

// The screens and dialogs shown in the README.
void DodajSceny(Sceny& sceny, const std::filesystem::path& gra, const ZestawObrazow& obrazy);
// The pictures of the help pages, at most 600 pixels wide.
void DodajScenyPomocy(Sceny& sceny, const std::filesystem::path& gra, const ZestawObrazow& obrazy);

// The explained steps: technika-<technique> for the help page on the
// techniques (technika-proste-kolorowanie-2 the colour that sees itself),
// and wyjasnienie, a SAMURAI board with a step explained (for the help
// ekran-wyjasnienia, 600 pixels wide).
void DodajScenyTechnik(Sceny& sceny, const std::filesystem::path& gra, const ZestawObrazow& obrazy);

// The game's message box with a text and a sign.
QImage Komunikat(const std::filesystem::path& gra, std::string_view tekst, int znak);

// A function that makes its object on the first call and keeps it, so that
// several pictures cut from one scene draw it once.
template <typename T>
std::function<T&()> Raz(std::function<std::unique_ptr<T>()> zrob) {
  auto trzymany = std::make_shared<std::unique_ptr<T>>();
  return [trzymany, zrob]() -> T& {
    if (!*trzymany) *trzymany = zrob();
    return **trzymany;
  };
}

}  // namespace tarsel::zrzuty
