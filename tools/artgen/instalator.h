// The installer's pictures (its folder Resource: the background with alpha,
// the panel, the navigation, window and product buttons, the message box's
// icons with their masks) and the game's application icon in the sizes of
// an icon theme.
#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace tarsel::art {

// Names relative to the medium: "Resource/tlo.png" ...
std::vector<std::pair<QString, QImage>> ObrazyInstalatora();
// The application icon's name in an icon theme and the sides it comes in.
inline constexpr char NazwaIkony[] = "tarsel-sudoku";
inline constexpr int RozmiaryIkony[] = {48, 64, 128, 256};

// The application icon, bok × bok, with alpha.
QImage IkonaGry(int bok);
// Every size, named as in a theme folder: "48x48/apps/tarsel-sudoku.png" ...
std::vector<std::pair<QString, QImage>> IkonyGry();

}  // namespace tarsel::art
