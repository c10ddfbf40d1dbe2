// The download dialog's geometry, shared with the picture artgen draws.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tarsel {

inline constexpr QSize RozmiarAktualizacji{500, 200};
inline constexpr QRect ZamkniecieAktualizacji{463, 15, 17, 17};  // imgZamknij, over the close mark
inline constexpr QRect PasekPostepu{21, 154, 459, 26};             // prgPostep
inline constexpr QPoint MiejsceAkcji{22, 180};                    // lblAkcja
inline constexpr int PikseleAkcji = 13;
inline constexpr QColor KolorAkcji{0xF1, 0xCF, 0x0E};
inline constexpr int OkresStartuAktualizacji = 500;  // ms, tmrPostep

}  // namespace tarsel
