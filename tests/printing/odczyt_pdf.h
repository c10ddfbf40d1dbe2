// Reading a PDF sheet back with poppler's tools (poppler-utils): every word
// of page 1 with its box, its font size and whether it is bold. Positions
// come from pdftotext -bbox (one box per word), fonts from pdftohtml -xml
// (runs of words with their font), matched by position.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

namespace tarsel::testy {

struct NapisPdf {
  QString tekst;
  QRectF ramka;  // points from the page's top-left corner
  int punkty = 0;
  bool gruba = false;
};

// The words of page 1; a tool that fails adds a test failure and gives none.
std::vector<NapisPdf> CzytajPdf(const QString& plik);

inline constexpr double MmNaPunkt = 25.4 / 72;

}  // namespace tarsel::testy
