/*
 * Builds a PNG file in a string. The image becomes RGBA rows, each with a zero filter byte in
 * front. Then come the signature, IHDR, one zTXt chunk holding the key and the deflated text, the
 * deflated rows split into IDAT chunks, and IEND. Fragment frames each chunk, and Skompresuj
 * deflates with zlib, throwing std::runtime_error when compress2 fails.
 */
#include "ui/zapis_png.h"

#include <cstdint>
#include <stdexcept>

#include <zlib.h>

namespace tarsel {

namespace {

// Fast to inflate and close in size to the highest level.
constexpr int PoziomKompresji = 6;
// IDAT data is cut into pieces of at most 1,048,576 bytes, so 2.5 MiB of deflated rows gives three
// IDAT chunks, the last one half as long.
constexpr std::size_t NajwiekszyFragmentDanych = 1 << 20;

// Appends v as four bytes, most significant first: 0x12345678 gives 12 34 56 78.
void Dopisz32(std::string& s, std::uint32_t v) {
  for (int bajt = 3; bajt >= 0; --bajt) s.push_back(static_cast<char>(v >> (8 * bajt) & 0xFF));
}

// The CRC covers the type and the data but not the length, which is why poczatek is taken after
// the length is written.
void Fragment(std::string& png, const char* typ, std::string_view dane) {
  Dopisz32(png, static_cast<std::uint32_t>(dane.size()));
  const std::size_t poczatek = png.size();
  png.append(typ, 4).append(dane);
  const auto* bajty = reinterpret_cast<const Bytef*>(png.data() + poczatek);
  Dopisz32(png, static_cast<std::uint32_t>(crc32(0, bajty, static_cast<uInt>(png.size() - poczatek))));
}

std::string Skompresuj(std::string_view dane) {
  // compressBound gives the worst-case size; compress2 writes the real size back into rozmiar, and
  // the buffer is then cut to it.
  uLongf rozmiar = compressBound(dane.size());
  std::string wynik(rozmiar, '\0');
  if (compress2(reinterpret_cast<Bytef*>(wynik.data()), &rozmiar, reinterpret_cast<const Bytef*>(dane.data()),
                dane.size(), PoziomKompresji) != Z_OK)
    throw std::runtime_error("zlib: kompresja nie powiodła się");
  wynik.resize(rozmiar);
  return wynik;
}

}  // namespace

std::string KodujPng(const QImage& obraz, std::string_view klucz, std::string_view tekst) {
  // RGBA8888 holds the bytes of a PNG row in their order, not premultiplied.
  const QImage rgba = obraz.convertToFormat(QImage::Format_RGBA8888);
  const std::size_t bajtyWiersza = 4 * static_cast<std::size_t>(rgba.width());
  std::string wiersze;
  wiersze.reserve(static_cast<std::size_t>(rgba.height()) * (1 + bajtyWiersza));
  for (int y = 0; y < rgba.height(); ++y) {
    wiersze.push_back('\0');  // filter type None
    wiersze.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), bajtyWiersza);
  }

  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string naglowek;
  Dopisz32(naglowek, static_cast<std::uint32_t>(rgba.width()));
  Dopisz32(naglowek, static_cast<std::uint32_t>(rgba.height()));
  naglowek.append({8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filtering method 0, no interlace
  Fragment(png, "IHDR", naglowek);
  std::string opis(klucz);
  opis.append({'\0', '\0'});  // keyword end, deflate
  Fragment(png, "zTXt", opis + Skompresuj(tekst));
  const std::string dane = Skompresuj(wiersze);
  for (std::size_t p = 0; p < dane.size(); p += NajwiekszyFragmentDanych)
    Fragment(png, "IDAT", std::string_view(dane).substr(p, NajwiekszyFragmentDanych));
  Fragment(png, "IEND", {});
  return png;
}

}  // namespace tarsel
