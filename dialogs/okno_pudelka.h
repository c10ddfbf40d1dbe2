// The frameless window shared by the message box and the question box:
// 416 x 178, always on top, modal, a background picture, a drag strip along
// the top edge that moves the window like a title bar, and the text drawn
// twice (a dark shadow behind a light copy).
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <string_view>

#include "dialogs/okno_z_paskiem.h"

class QLabel;

namespace tarsel {

inline constexpr QSize RozmiarPudelka{416, 178};
inline constexpr QRect PasekPrzeciagania{0, 0, 416, 25};
inline constexpr int PikseleCzcionkiPudelka = 16;
inline const QColor KolorTekstu{0xD4, 0xE6, 0xD2};
inline const QColor KolorCienia{0x18, 0x4C, 0x11};

// The font of the boxes' texts: Liberation Sans (metric-compatible with
// Arial), 16 px.
QFont CzcionkaPudelka();

// A UTF-8 text as shown in a label: each "\r\n", "\n\r" or lone "\r" is one
// line break.
QString TekstPudelka(std::string_view utf8);

class OknoPudelka : public OknoZPaskiem {
 public:
  // tlo: the background picture file; tytul: the (hidden) window caption,
  // which a screen reader says.
  OknoPudelka(const QString& tlo, const QString& tytul, QWidget* rodzic);

  // The text of the box (its first label not in the shadow's colour); a
  // null string when it has none.
  QString Tresc() const;
  // Whether w is a shadow label.
  bool Cien(const QWidget* w) const;

 protected:
  // A transparent, centred, word-wrapped label in the boxes' font; in
  // KolorCienia it is the shadow of the text.
  QLabel* DodajNapis(const char* nazwa, QColor kolor);

  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent* e) override;

 private:
  QPixmap tlo_;
  QLabel* tekst_ = nullptr;
  QList<const QWidget*> cienie_;
};

}  // namespace tarsel
