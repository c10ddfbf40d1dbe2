// The download dialog's background: title strip with the close mark where
// the dialog's click area lies, a cloth panel, and a dark strip under the
// progress bar and the status label.
#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace tarsel::art {

std::vector<std::pair<QString, QImage>> OknoAktualizacji();

}  // namespace tarsel::art
