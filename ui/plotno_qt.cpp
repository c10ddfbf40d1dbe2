/*
 * Draws the canvas operations with a QPainter: images as rectangles cut from a list's sheet, text
 * in a Qt font built from the program's size and weight, and rectangles as outlines. The font
 * family is settled once and shared with the width measure, so text is measured in the same font
 * it is drawn in.
 */
#include "ui/plotno_qt.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>

#include "ui/czcionki_programu.h"

namespace tarsel {

namespace {

QString JakoQString(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

}  // namespace

QString RodzinaCzcionki() {
  // The lambda runs only on the first call; every later call returns the stored family.
  static const QString rodzina = [] {
    QString nazwa = "Liberation Sans";
    if (MaCzcionkeProgramu()) return nazwa;  // registered from the program folder
    const char* pliki[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"};
    for (const char* plik : pliki) {
      const int id = QFontDatabase::addApplicationFont(QString("/usr/share/fonts/truetype/liberation2/") + plik);
      // Each system file that loads replaces the name with the family Qt reports for it; if
      // neither loads, the plain name is used.
      if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
        nazwa = QFontDatabase::applicationFontFamilies(id).front();
    }
    return nazwa;
  }();
  return rodzina;
}

QFont CzcionkaQt(Czcionka c) {
  QFont f(RodzinaCzcionki());
  f.setPointSize(c.punkty);
  f.setBold(c.pogrubiona);
  return f;
}

void PlotnoQt::Obraz(Lista l, int i, int x, int y) {
  const ListaObrazow& lista = obrazy_.Z(l, i);
  const ListaObrazow::Wpis& w = lista[i];
  // An entry with an empty rectangle on the sheet draws nothing.
  if (w.arkusz.isEmpty()) return;
  painter_.drawImage(QPoint(x + w.przesuniecie.x(), y + w.przesuniecie.y()), lista.Arkusz(), w.arkusz);
}

void PlotnoQt::Tekst(int x, int y, std::string_view tekst, Czcionka czcionka, Kolor kolor) {
  const QFont f = CzcionkaQt(czcionka);
  painter_.setFont(f);
  painter_.setPen(QColor(kolor.r, kolor.g, kolor.b));
  // drawText places the baseline at y, so the ascent is added to make y the top of the text.
  painter_.drawText(QPoint(x, y + QFontMetrics(f).ascent()), JakoQString(tekst));
}

int SzerokoscTekstuQt(std::string_view tekst, Czcionka czcionka) {
  return QFontMetrics(CzcionkaQt(czcionka)).horizontalAdvance(JakoQString(tekst));
}

int PlotnoQt::SzerokoscTekstu(std::string_view tekst, Czcionka czcionka) { return SzerokoscTekstuQt(tekst, czcionka); }

void PlotnoQt::Prostokat(int x1, int y1, int x2, int y2, Kolor pioro) {
  painter_.setPen(QColor(pioro.r, pioro.g, pioro.b));
  painter_.setBrush(Qt::NoBrush);
  // The width and height are one less, so x2 and y2 lie just outside the outline: (10, 10, 20, 20)
  // outlines columns and rows 10 to 19.
  painter_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

}  // namespace tarsel
