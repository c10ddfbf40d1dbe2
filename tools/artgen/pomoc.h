// Pictures of the help window: the title strip, the close control, the
// topic menu with the eight topic names where the window's click areas lie,
// and the three frame edges around the page view.
#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace tarsel::art {

std::vector<std::pair<QString, QImage>> OknoPomocy();

}  // namespace tarsel::art
