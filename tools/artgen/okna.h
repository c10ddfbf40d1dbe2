// Pictures of the windows: splashes, the curtain panel, the message and
// question boxes, the print options, the players and the saved games
// dialogs, by file name.
#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace tarsel::art {

std::vector<std::pair<QString, QImage>> Okna();

}  // namespace tarsel::art
