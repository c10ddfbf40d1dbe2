// Pictures of the options dialog: the background with every text placed by
// the dialog's table of image pairs (and the same for a packaged game, whose
// update group only says where new versions come from), the unmarked and marked image of each
// pair, and the save and close buttons.
#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace tarsel::art {

std::vector<std::pair<QString, QImage>> OknoOpcji();

}  // namespace tarsel::art
