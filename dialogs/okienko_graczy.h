// The way into the players dialog from the game (menu bar, F3) and at
// start-up: the current player is saved, a game with unsaved moves is asked
// about and left, the dialog runs, and play starts with the chosen player.
#pragma once

#include <optional>

#include "dialogs/dialog_graczy.h"
#include "game/gra.h"

namespace tarsel {

// nullopt when the question about unsaved moves was cancelled: nothing else
// happens. Otherwise the dialog's result; unless it is WyjdzZGry, play has
// been started (Gra::UruchomGre) with the active player. The question is
// shown, and what the game says delivered, before it returns. Data errors
// throw BladDanych.
std::optional<WynikGraczy> OkienkoGraczy(Gra& gra, DialogGraczy& dialog);

}  // namespace tarsel
