// The game's message box: a text, an optional sign and a close button.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <string_view>

#include "dialogs/okno_pudelka.h"

class QLabel;

namespace tarsel {

// Where the message and its shadow go once the text is measured.
struct UkladNapisow {
  QRect tekst;  // lbl1
  QRect cien;   // lbl2
};

// The width the message wraps at: 411 without a sign, 318 beside one.
int SzerokoscKomunikatu(int znak);

// The labels' places for sign znak and a text measuring rozmiar when
// wrapped at SzerokoscKomunikatu(znak). Other signs than 0, 1, 2 keep the
// design places.
UkladNapisow UlozKomunikat(int znak, QSize rozmiar);

// czcionka, made smaller (down to 9 pixels or 7 points) until tekst wrapped
// at szerokosc fits the box's text band; unchanged when it fits already.
QFont CzcionkaDoPasma(QFont czcionka, const QString& tekst, int szerokosc);

class TKomunikat : public OknoPudelka {
 public:
  // obrazy: the folder of the window pictures (the program's Dane/).
  explicit TKomunikat(const QString& obrazy, QWidget* rodzic = nullptr);

  // Puts tresc into the labels and lays them out for sign znak
  // (ZnakBrak, ZnakSukces, ZnakBlad).
  void Ustaw(std::string_view tresc, int znak);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QLabel* lbl2_;
  QLabel* lbl1_;
  QLabel* znaczekOk_;
  QLabel* znaczekBlad_;
  QFont czcionka_;  // the labels' own
};

}  // namespace tarsel
