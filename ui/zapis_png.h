// PNG encoding of the image list sheets: 8-bit RGBA, every row unfiltered,
// one compressed text entry. Qt's writer always picks adaptive row filters;
// undoing them took more than half of the time of reading a sheet, while
// unfiltered rows make the file only a little larger.
#pragma once

#include <string>
#include <string_view>

#include <QImage>

namespace tarsel {

// The PNG file of obraz with the text tekst under klucz (Latin-1).
std::string KodujPng(const QImage& obraz, std::string_view klucz, std::string_view tekst);

}  // namespace tarsel
