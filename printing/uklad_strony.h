// Page layout: where each band lies on the paper. Title bands start at the
// top margin, each followed by its child bands (a child right below the band
// it follows, in template order); page footers end at the bottom margin.
#pragma once

#include <QRectF>
#include <vector>

#include "printing/raport.h"

namespace tarsel {

struct UlozonePasmo {
  const Pasmo* pasmo;
  QRectF miejsce;  // millimetres from the paper's top-left corner
};

// In painting order. Throws BladSzablonu when a child band cannot be reached
// from a title band.
std::vector<UlozonePasmo> UlozStrone(const Strona& s);

}  // namespace tarsel
