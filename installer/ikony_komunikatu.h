// The message box's icons: ten pictures, each with a grey mask whose
// brightness (0 to 100 percent) is how far a pixel goes towards the
// background.
#pragma once

#include <QColor>
#include <QImage>
#include <array>
#include <filesystem>
#include <string>

namespace instalator {

inline constexpr int LiczbaIkon = 10;

// The file of icon i ("ikona") or of its mask ("maska"), e.g. "ikona4.png".
std::string PlikIkony(const char* rodzaj, int i);

struct IkonyKomunikatu {
  std::array<QImage, LiczbaIkon> ikony;
  std::array<QImage, LiczbaIkon> maski;
  // Resource/ikonaN.png and Resource/maskaN.png; a missing one stays null.
  static IkonyKomunikatu Wczytaj(const std::filesystem::path& zasoby);
};

// The icon blended towards tlo through its mask; an icon without a mask
// (or of another size) stays as it is.
QImage ZmieszajIkone(const QImage& ikona, const QImage& maska, QColor tlo);

}  // namespace instalator
