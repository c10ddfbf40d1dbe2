// The players dialog port scripted by a function: what it answers, and
// what it checks of the call.
#pragma once

#include <functional>
#include <utility>

#include "dialogs/dialog_graczy.h"

struct DialogTestowy : tarsel::DialogGraczy {
  explicit DialogTestowy(std::function<tarsel::WynikGraczy(bool brakGraczy)> f) : pokaz(std::move(f)) {}
  tarsel::WynikGraczy Pokaz(bool brakGraczy) override { return pokaz(brakGraczy); }
  std::function<tarsel::WynikGraczy(bool brakGraczy)> pokaz;
};
