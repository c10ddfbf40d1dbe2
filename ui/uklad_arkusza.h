// Where the parts of an image list lie on its sheet. Skyline packing: the
// tallest parts first, each at the lowest and then leftmost place on top of
// those before it; tried at every sheet width, the smallest sheet is kept.
#pragma once

#include <vector>

#include <QPoint>
#include <QSize>

namespace tarsel {

struct UkladArkusza {
  QSize rozmiar;                // of the sheet; 1 x 1 when there are no parts
  std::vector<QPoint> miejsca;  // top-left corner of each part, in the order given
};

// Parts must not be empty. No two overlap and all lie within the sheet.
UkladArkusza UlozNaArkuszu(const std::vector<QSize>& czesci);

}  // namespace tarsel
