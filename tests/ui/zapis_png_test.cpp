/*
 * Tests that KodujPng writes images Qt's PNG reader decodes to the same ARGB pixels, with the
 * given text under the key "Indeks", and with filter type 0 on every row. FiltryWierszy inflates
 * the PNG's joined IDAT data to check the filters. Wzor and Szum supply the images: a
 * deterministic pattern over many alpha values, and seeded noise.
 */
#include "ui/zapis_png.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <zlib.h>

namespace tarsel {
namespace {

// Reads four bytes big-endian, as PNG stores chunk lengths: bytes 00 00 00 0D give 13.
std::uint32_t Czytaj32(const std::string& s, std::size_t p) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(s[p + static_cast<std::size_t>(i)]);
  return v;
}

// The filter type byte of every row, from the joined IDAT chunks.
std::vector<int> FiltryWierszy(const std::string& png, int szerokosc, int wysokosc) {
  std::string dane;
  // After the 8-byte signature, each chunk is a 4-byte length, a 4-byte type, the data and a
  // 4-byte CRC, hence the step of 12 + length.
  for (std::size_t p = 8; p + 12 <= png.size();) {
    const std::uint32_t dlugosc = Czytaj32(png, p);
    if (png.compare(p + 4, 4, "IDAT") == 0) dane += png.substr(p + 8, dlugosc);
    p += 12 + dlugosc;
  }
  // The buffer is sized for 8-bit RGBA rows: one filter byte plus 4 bytes per pixel, so width 37
  // gives 149 bytes a row.
  const std::size_t wiersz = 1 + 4 * static_cast<std::size_t>(szerokosc);
  std::string wiersze(wiersz * static_cast<std::size_t>(wysokosc), '\0');
  uLongf rozmiar = wiersze.size();
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(wiersze.data()), &rozmiar,
                       reinterpret_cast<const Bytef*>(dane.data()), dane.size()),
            Z_OK);
  // The inflated data must fill the buffer exactly, so a shorter stream fails here.
  EXPECT_EQ(rozmiar, wiersze.size());
  std::vector<int> filtry;
  for (std::size_t p = 0; p < wiersze.size(); p += wiersz) filtry.push_back(static_cast<std::uint8_t>(wiersze[p]));
  return filtry;
}

QImage Wzor(int w, int h) {
  QImage o(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) o.setPixel(x, y, qRgba(x * 7 % 256, y * 13 % 256, (x ^ y) % 256, (x + 3 * y) % 256));
  return o;
}

QImage Szum(int w, int h) {
  // The fixed seed gives the same noise on every run, so a failure repeats.
  std::mt19937 los(7);
  QImage o(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) o.setPixel(x, y, static_cast<QRgb>(los()));
  return o;
}

TEST(ZapisPng, QtCzytaTeSamePikseleITekstZWierszyBezFiltra) {
  QImage przezroczysty(1, 1, QImage::Format_ARGB32_Premultiplied);
  przezroczysty.fill(Qt::transparent);
  const struct {
    const char* nazwa;
    QImage obraz;
  } przypadki[] = {
      {"one transparent pixel", przezroczysty},
      {"every alpha, straight", Wzor(37, 11)},
      {"premultiplied", Wzor(300, 9).convertToFormat(QImage::Format_ARGB32_Premultiplied)},
      // Over one IDAT chunk of data even when compressed.
      {"noise", Szum(700, 500)},
  };
  const std::string tekst = "3\n0 0 4 4 0 0\n10 2 7 1 -3 5\n";
  for (const auto& p : przypadki) {
    const std::string png = KodujPng(p.obraz, "Indeks", tekst);
    QByteArray bajty(png.data(), static_cast<qsizetype>(png.size()));
    QBuffer bufor(&bajty);
    QImageReader czytnik(&bufor, "png");
    QImage wczytany;
    ASSERT_TRUE(czytnik.read(&wczytany)) << p.nazwa << ": " << czytnik.errorString().toStdString();
    EXPECT_EQ(wczytany.convertToFormat(QImage::Format_ARGB32), p.obraz.convertToFormat(QImage::Format_ARGB32))
        << p.nazwa;
    EXPECT_EQ(wczytany.text("Indeks").toStdString(), tekst) << p.nazwa;
    const std::vector<int> filtry = FiltryWierszy(png, p.obraz.width(), p.obraz.height());
    // One zero per row: every row is stored unfiltered.
    EXPECT_EQ(filtry, std::vector<int>(static_cast<std::size_t>(p.obraz.height()), 0)) << p.nazwa;
  }
}

}  // namespace
}  // namespace tarsel
