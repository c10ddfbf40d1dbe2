/*
 * Lays out the game's message box. It measures the message as a wrapped, centred label would show
 * it and shrinks the font until the text fits the 101-pixel band. It then centres the text in the
 * room beside the sign. Ustaw runs these steps in order: it sets the text, shows the sign, chooses
 * the font, and places both labels from the size measured with that font. The shadow label lies 2
 * pixels right and 3 down from the text.
 */
#include "dialogs/komunikat.h"

#include <QDir>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QtMath>
#include <algorithm>
#include <limits>

#include "data/rozmowa.h"
#include "dialogs/przycisk_obrazkowy.h"

namespace tarsel {

namespace {

constexpr QRect MiejsceZnaczka{3, 25, 94, 112};
constexpr QRect MiejsceZamknij{116, 127, 185, 35};
constexpr UkladNapisow UkladProjektu{{86, 39, 315, 22}, {32, 54, 315, 22}};

// The band the message is centred in vertically.
constexpr int GoraPasma = 26;
constexpr int WysokoscPasma = 101;

QLabel* Znaczek(QWidget* rodzic, const QString& plik, const char* nazwa) {
  auto* l = new QLabel(rodzic);
  l->setObjectName(nazwa);
  l->setGeometry(MiejsceZnaczka);
  l->setPixmap(QPixmap(plik));
  l->hide();
  return l;
}

// The size a label sized to its text takes when it wraps at szerokosc:
// whole pixels that hold the widest line and every line.
QSize RozmiarTekstu(const QFont& f, const QString& tekst, int szerokosc) {
  // The box is given an unbounded height so that the text wraps only at szerokosc. An empty
  // message is measured as a space, so a blank box still gets one line's height.
  const QRectF r =
      QFontMetricsF(f).boundingRect(QRectF(0, 0, szerokosc, std::numeric_limits<int>::max() / 2),
                                    Qt::AlignHCenter | Qt::TextWordWrap, tekst.isEmpty() ? QStringLiteral(" ") : tekst);
  // A single word wider than the wrap width would measure wider than szerokosc, so the width is
  // capped to keep the label inside the band.
  return {std::min(szerokosc, qCeil(r.width())), qCeil(r.height())};
}

}  // namespace

QFont CzcionkaDoPasma(QFont czcionka, const QString& tekst, int szerokosc) {
  // The labels' font is given in pixels; a font in points shrinks by points.
  constexpr int NajmniejszePiksele = 9;
  constexpr qreal NajmniejszePunkty = 7;
  // Each pass shrinks the font by one pixel, or by half a point when the font is set in points
  // (pixelSize() is then negative). For example, a 14-pixel font whose text measures 120 high goes
  // to 13, then 12, and so on, until it fits or reaches 9 pixels.
  while (RozmiarTekstu(czcionka, tekst, szerokosc).height() > WysokoscPasma) {
    if (czcionka.pixelSize() > NajmniejszePiksele)
      czcionka.setPixelSize(czcionka.pixelSize() - 1);
    else if (czcionka.pixelSize() < 0 && czcionka.pointSizeF() > NajmniejszePunkty)
      czcionka.setPointSizeF(std::max(NajmniejszePunkty, czcionka.pointSizeF() - 0.5));
    else
      break;
  }
  return czcionka;
}

int SzerokoscKomunikatu(int znak) {
  switch (znak) {
    case ZnakBrak:
      return 411;
    case ZnakSukces:
    case ZnakBlad:
      return 318;
    default:
      return UkladProjektu.tekst.width();
  }
}

UkladNapisow UlozKomunikat(int znak, QSize rozmiar) {
  // An unknown sign skips the measured layout and keeps the design places.
  if (znak != ZnakBrak && znak != ZnakSukces && znak != ZnakBlad) return UkladProjektu;
  // Beside a sign the text is centred in the room right of it.
  const int lewaPasma = znak == ZnakBrak ? 3 : 86;
  // For example, with ZnakSukces (width 318) and a text 200 wide, lewa = (318 - 200) / 2 + 86 =
  // 145. For a text 44 high, gora = (101 - 44) / 2 + 26 = 54.
  const int lewa = (SzerokoscKomunikatu(znak) - rozmiar.width()) / 2 + lewaPasma;
  const int gora = (WysokoscPasma - rozmiar.height()) / 2 + GoraPasma;
  const QRect tekst(QPoint(lewa, gora), rozmiar);
  return {tekst, tekst.translated(2, 3)};
}

TKomunikat::TKomunikat(const QString& obrazy, QWidget* rodzic, bool* oknoDialogu)
    : OknoPudelka(QDir(obrazy).filePath("komunikat.png"), QString::fromUtf8("Tarsel SUDOKU - Komunikat"), rodzic), oknoDialogu_(oknoDialogu) {
  const QDir d(obrazy);
  znaczekOk_ = Znaczek(this, d.filePath("znak_ok.png"), "znaczek_ok");
  znaczekBlad_ = Znaczek(this, d.filePath("znak_blad.png"), "znaczek_error");
  // The shadow is created before the text so that it lies beneath it. DodajNapis keeps the first
  // label of another colour as the box's text.
  lbl2_ = DodajNapis("lbl2", KolorCienia);
  lbl1_ = DodajNapis("lbl1", KolorTekstu);
  lbl1_->setGeometry(UkladProjektu.tekst);
  lbl2_->setGeometry(UkladProjektu.cien);
  // The labels' own font is kept as the starting size, so each Ustaw starts shrinking from it and
  // not from an earlier, smaller font.
  czcionka_ = lbl1_->font();
  auto* zamknij = new PrzyciskObrazkowy(this, MiejsceZamknij, QPixmap(d.filePath("komunikat_zamknij.png")));
  zamknij->setObjectName("Image2");
  Opisz(zamknij, "OK", "Zamyka komunikat. Klawisz Enter.");
  connect(zamknij, &QAbstractButton::clicked, this, &QDialog::accept);
}

void TKomunikat::Ustaw(std::string_view tresc, int znak) {
  const QString tekst = TekstPudelka(tresc);
  lbl1_->setText(tekst);
  lbl2_->setText(tekst);
  znaczekOk_->setVisible(znak == ZnakSukces);
  znaczekBlad_->setVisible(znak == ZnakBlad);
  const QFont czcionka = CzcionkaDoPasma(czcionka_, tekst, SzerokoscKomunikatu(znak));
  lbl1_->setFont(czcionka);
  lbl2_->setFont(czcionka);
  // The text is measured again with the font chosen above, so the places match what is drawn.
  const UkladNapisow u = UlozKomunikat(znak, RozmiarTekstu(czcionka, tekst, SzerokoscKomunikatu(znak)));
  lbl1_->setGeometry(u.tekst);
  lbl2_->setGeometry(u.cien);
}

void TKomunikat::done(int wynik) {
  // Before closing, clears the caller's flag when a pointer to it was given.
  if (oknoDialogu_) *oknoDialogu_ = false;
  OknoPudelka::done(wynik);
}

void TKomunikat::keyPressEvent(QKeyEvent* e) {
  // Escape, Return, Enter or the letter o in either case closes the box as OK.
  const bool zamyka = e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ||
                      e->text().compare(QLatin1String("o"), Qt::CaseInsensitive) == 0;
  if (zamyka)
    accept();
  else
    OknoPudelka::keyPressEvent(e);
}

}  // namespace tarsel
