/*
 * Loads the message box's icons and masks and blends an icon towards a background through its
 * mask. Wczytaj reads ikonaN and maskaN for N from 0 to 9. ZmieszajIkone moves each pixel towards
 * tlo by its mask's grey level as a percentage.
 */
#include "ikony_komunikatu.h"

namespace instalator {

std::string PlikIkony(const char* rodzaj, int i) { return rodzaj + std::to_string(i) + ".png"; }

IkonyKomunikatu IkonyKomunikatu::Wczytaj(const std::filesystem::path& zasoby) {
  IkonyKomunikatu k;
  for (int i = 0; i < LiczbaIkon; ++i) {
    k.ikony[i] = QImage(QString::fromStdString((zasoby / PlikIkony("ikona", i)).string()));
    k.maski[i] = QImage(QString::fromStdString((zasoby / PlikIkony("maska", i)).string()));
  }
  return k;
}

QImage ZmieszajIkone(const QImage& ikona, const QImage& maska, QColor tlo) {
  if (ikona.isNull() || maska.size() != ikona.size()) return ikona;
  // Converting to RGB32 lets each pixel be read as a QRgb and drops any alpha.
  QImage wynik = ikona.convertToFormat(QImage::Format_RGB32);
  const QImage szara = maska.convertToFormat(QImage::Format_Grayscale8);
  for (int y = 0; y < wynik.height(); ++y) {
    auto* wiersz = reinterpret_cast<QRgb*>(wynik.scanLine(y));
    const uchar* m = szara.constScanLine(y);
    for (int x = 0; x < wynik.width(); ++x) {
      // The grey level is rounded to a percentage: 128 gives 12927/255, which is 50, and 255 gives
      // 100.
      const int procent = (m[x] * 100 + 127) / 255;
      // Adding ±50 before the truncating division rounds to the nearest value. For example, a=10,
      // b=15 at 50% gives 10+300/100, which is 13.
      const auto miesz = [procent](int a, int b) { return a + ((b - a) * procent + (b >= a ? 50 : -50)) / 100; };
      const QRgb p = wiersz[x];
      wiersz[x] = qRgb(miesz(qRed(p), tlo.red()), miesz(qGreen(p), tlo.green()), miesz(qBlue(p), tlo.blue()));
    }
  }
  return wynik;
}

}  // namespace instalator
