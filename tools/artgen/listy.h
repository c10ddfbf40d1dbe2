// The thirteen image lists, each in the index order of its map.
#pragma once

#include <vector>

#include <QImage>

#include "ui/plotno.h"

namespace tarsel::art {

std::vector<QImage> Lista(tarsel::Lista l);

}  // namespace tarsel::art
