/*
 * Tests the message box TKomunikat and the layout helper UlozKomunikat. Ustaw takes a text and a
 * sign and places the text label lbl1 and its shadow lbl2 inside a band: 411 wide from x 3 with no
 * sign, or 318 wide from x 86 beside a sign. The text is centred vertically in 101 pixels starting
 * at y 26, and its font shrinks when the text is too long. Further tests cover the font, colours
 * and window flags, the background and the hover image of the close button, the keys and clicks
 * that close the box, dragging by the top strip, and the contrast of the text colours on both box
 * backgrounds. Each test builds its own box from the image folder Obrazy, and the tests that read
 * the text layout call Ustaw first.
 */
#include "dialogs/komunikat.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <stdexcept>
#include <string>

#include "data/rozmowa.h"
#include "dialogs/okno_pudelka.h"
#include "game/teksty.h"
#include "kontrast.h"
#include "przeciaganie.h"
#include "pudelka.h"

namespace tarsel {
namespace {

using testy::Klawisz;
using testy::Obrazy;

// One line break and no word wrapped without a sign.
const std::string Dlugi = "Nie można znaleźć pliku PLANSZY: source1.dxg.\n\rProszę ponownie zainstalować grę.";
// No line break: it wraps at any width.
const std::string BezPodzialu =
    "Odczytano uszkodzony plik PLANSZY: source1.dxg i nie można z niego wczytać żadnej planszy tego rodzaju.";

// Throws with the object name, so a renamed or missing label fails the test with that name instead
// of dereferencing null.
QLabel& Napis(QWidget& okno, const char* nazwa) {
  auto* l = okno.findChild<QLabel*>(nazwa);
  if (!l) throw std::runtime_error(nazwa);
  return *l;
}

// A label shorter than twice this height counts as one line, and any taller label counts as
// several.
int WysokoscWiersza() { return QFontMetrics(CzcionkaPudelka()).height(); }

// The band values used by the instantiation below are 411 and 3 for ZnakBrak, and 318 and 86 for
// the success and error signs.
struct PrzypadekUkladu {
  const char* nazwa;
  std::string tresc;
  int znak;
  int szerokosc;  // the text wraps within this
  int lewaPasma;  // left edge of the area it is centred in
  bool wieleWierszy;
  bool ok, blad;  // signs shown
};

// Makes gtest print only the case name in failure output, not the raw bytes of the struct.
void PrintTo(const PrzypadekUkladu& p, std::ostream* os) { *os << p.nazwa; }

class UkladKomunikatu : public ::testing::TestWithParam<PrzypadekUkladu> {};

// Restates the layout rule: left = (band width − label width) / 2 + band left and top = (101 −
// height) / 2 + 26. For example, a label 300 wide beside a sign gives left = 18 / 2 + 86 = 95.
TEST_P(UkladKomunikatu, SizesTheTextAndCentresItInItsArea) {
  const PrzypadekUkladu& p = GetParam();
  TKomunikat okno(Obrazy);
  okno.Ustaw(p.tresc, p.znak);
  const QLabel& lbl1 = Napis(okno, "lbl1");
  const QLabel& lbl2 = Napis(okno, "lbl2");
  const QRect r = lbl1.geometry();

  EXPECT_LE(r.width(), p.szerokosc);
  EXPECT_EQ(r.left(), (p.szerokosc - r.width()) / 2 + p.lewaPasma);
  // Integer division drops the half pixel of an odd leftover, which is why the centre checks below
  // allow a difference of 1.0.
  EXPECT_EQ(r.top(), (101 - r.height()) / 2 + 26);
  // Centred to within the rounding of the halves.
  EXPECT_NEAR(r.left() + r.width() / 2.0, p.lewaPasma + p.szerokosc / 2.0, 1.0);
  EXPECT_NEAR(r.top() + r.height() / 2.0, 26 + 101 / 2.0, 1.0);
  // A text with a line break, or one too long for the band, must take at least two line heights;
  // the short one must not.
  if (p.wieleWierszy)
    EXPECT_GE(r.height(), 2 * WysokoscWiersza());
  else
    EXPECT_LT(r.height(), 2 * WysokoscWiersza());
  // The label's own layout fits the place it was given.
  EXPECT_LE(lbl1.heightForWidth(r.width()), r.height());

  // The shadow is the same rectangle moved 2 right and 3 down, and both labels carry the text as
  // converted by TekstPudelka.
  EXPECT_EQ(lbl2.geometry(), r.translated(2, 3));
  EXPECT_EQ(lbl1.text(), TekstPudelka(p.tresc));
  EXPECT_EQ(lbl2.text(), lbl1.text());
  // Each sign label is visible only for its own sign, and ZnakBrak hides both.
  EXPECT_EQ(!Napis(okno, "znaczek_ok").isHidden(), p.ok);
  EXPECT_EQ(!Napis(okno, "znaczek_error").isHidden(), p.blad);
}

// The lambda names each instance from the case's nazwa, so those names must stay valid gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Znaki, UkladKomunikatu,
    ::testing::Values(PrzypadekUkladu{"brawo", std::string(teksty::Brawo), ZnakBrak, 411, 3, false, false, false},
                      PrzypadekUkladu{"long_no_sign", Dlugi, ZnakBrak, 411, 3, true, false, false},
                      PrzypadekUkladu{"long_ok_sign", Dlugi, ZnakSukces, 318, 86, true, true, false},
                      PrzypadekUkladu{"wrapped_no_sign", BezPodzialu, ZnakBrak, 411, 3, true, false, false},
                      PrzypadekUkladu{"wrapped_error_sign", BezPodzialu, ZnakBlad, 318, 86, true, false, true},
                      PrzypadekUkladu{"two_lines_error_sign", std::string(teksty::NieDoRozwiazania), ZnakBlad, 318, 86,
                                      true, false, true}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// Without a sign, this text needs more than the 318 pixels available beside a sign, so with the
// sign it must wrap into another line and the label grows taller.
TEST(UkladKomunikatu, TheSameTextWrapsNarrowerBesideASign) {
  TKomunikat bez(Obrazy), ze(Obrazy);
  bez.Ustaw(Dlugi, ZnakBrak);
  ze.Ustaw(Dlugi, ZnakSukces);
  // Wider than the room beside a sign, where it takes another line.
  EXPECT_GT(Napis(bez, "lbl1").width(), 318);
  EXPECT_GT(Napis(ze, "lbl1").height(), Napis(bez, "lbl1").height());
}

// A long message (a kept-aside file with its path) is set smaller so that it
// stays inside the box; a short one keeps the box's font.
TEST(UkladKomunikatu, ALongTextShrinksToFitTheBand) {
  // Five lines joined by "\n\r". At the box's 16-pixel font this text does not fit, so the test
  // expects a smaller size, but not below 9.
  const std::string dlugi =
      "Plik /home/ola/.local/share/Tarsel SUDOKU/Gra/gra3.xml był uszkodzony\n\r"
      "(element IL_PROB: 'l' nie jest poprawną liczbą całkowitą).\n\r"
      "Zachowano go obok jako gra3.xml.damaged-20261214-203543,\n\r"
      "a plik gra_tl3.xml jako gra_tl3.xml.kept-20261214-203543,\n\ri utworzono nowe.";
  TKomunikat okno(Obrazy);
  // The short text first shows the starting size of 16, and the last Ustaw below checks that the
  // shrink does not carry over to the next text.
  okno.Ustaw("BRAWO", ZnakSukces);
  EXPECT_EQ(QFontInfo(Napis(okno, "lbl1").font()).pixelSize(), 16);
  okno.Ustaw(dlugi, ZnakBlad);
  const QLabel& lbl1 = Napis(okno, "lbl1");
  EXPECT_LT(QFontInfo(lbl1.font()).pixelSize(), 16);
  EXPECT_GE(QFontInfo(lbl1.font()).pixelSize(), 9);
  // The shadow must get the same reduced font, or it would no longer line up with the text.
  EXPECT_EQ(Napis(okno, "lbl2").font(), lbl1.font());
  // The shrunk label must stay within the band from y 26 to y 127.
  EXPECT_LE(lbl1.height(), 101);
  EXPECT_GE(lbl1.y(), 26);
  EXPECT_LE(lbl1.geometry().bottom(), 26 + 101);
  okno.Ustaw("BRAWO", ZnakSukces);
  EXPECT_EQ(QFontInfo(Napis(okno, "lbl1").font()).pixelSize(), 16) << "the next text starts from the box's font";
}

// Sign 7 matches no known sign: both signs stay hidden and the labels keep their design
// rectangles. Here lbl2 is not lbl1 moved by (2, 3), unlike with the known signs.
TEST(UkladKomunikatu, AnUnknownSignKeepsTheDesignPlaces) {
  TKomunikat okno(Obrazy);
  okno.Ustaw("BRAWO", 7);
  EXPECT_EQ(Napis(okno, "lbl1").geometry(), QRect(86, 39, 315, 22));
  EXPECT_EQ(Napis(okno, "lbl2").geometry(), QRect(32, 54, 315, 22));
  EXPECT_TRUE(Napis(okno, "znaczek_ok").isHidden());
  EXPECT_TRUE(Napis(okno, "znaczek_error").isHidden());
}

// Worked values: ZnakBrak 40×18 gives (411 − 40) / 2 + 3 = 188 and (101 − 18) / 2 + 26 = 67.
// ZnakBlad 41×19 gives 277 / 2 = 138, plus 86 = 224. ZnakSukces 110 high gives (101 − 110) / 2 =
// −4, plus 26 = 22. The shadow for 411×104 is the text at (3, 25) moved by (2, 3).
TEST(UkladKomunikatu, TheArithmeticTruncatesHalves) {
  // Odd leftovers round towards zero, also when the text is larger than the band.
  EXPECT_EQ(UlozKomunikat(ZnakBrak, {40, 18}).tekst, QRect(188, 67, 40, 18));
  EXPECT_EQ(UlozKomunikat(ZnakBlad, {41, 19}).tekst, QRect(224, 67, 41, 19));
  EXPECT_EQ(UlozKomunikat(ZnakSukces, {318, 110}).tekst, QRect(86, 22, 318, 110));
  EXPECT_EQ(UlozKomunikat(ZnakBrak, {411, 104}).cien, QRect(5, 28, 411, 104));
}

TEST(WygladKomunikatu, FontColoursAndWindow) {
  TKomunikat okno(Obrazy);
  const QLabel& lbl1 = Napis(okno, "lbl1");
  const QLabel& lbl2 = Napis(okno, "lbl2");
  EXPECT_EQ(QFontInfo(lbl1.font()).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(lbl1.font()).pixelSize(), 16);
  EXPECT_EQ(lbl1.palette().color(QPalette::WindowText), QColor("#D4E6D2"));
  EXPECT_EQ(lbl2.palette().color(QPalette::WindowText), QColor("#184C11"));
  EXPECT_TRUE(lbl1.wordWrap());
  EXPECT_EQ(lbl1.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // The text is drawn over its shadow.
  EXPECT_GT(okno.children().indexOf(const_cast<QLabel*>(&lbl1)), okno.children().indexOf(const_cast<QLabel*>(&lbl2)));
  // The window takes the size of the background image checked in the next test.
  EXPECT_EQ(okno.size(), QSize(416, 178));
  EXPECT_TRUE(okno.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(okno.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(okno.isModal());
  // The close button is found by its object name, so renaming it breaks this lookup and the click
  // and hover tests.
  auto* zamknij = okno.findChild<QAbstractButton*>("Image2");
  ASSERT_NE(zamknij, nullptr);
  EXPECT_EQ(zamknij->geometry(), QRect(116, 127, 185, 35));
  EXPECT_EQ(zamknij->cursor().shape(), Qt::PointingHandCursor);
}

TEST(WygladKomunikatu, DrawsTheBackgroundAndHighlightsTheButtonUnderThePointer) {
  const QImage tlo(Obrazy + "/komunikat.png");
  const QImage jasny(Obrazy + "/komunikat_zamknij.png");
  ASSERT_EQ(tlo.size(), QSize(416, 178));
  ASSERT_EQ(jasny.size(), QSize(185, 35));
  // This is the centre of the close button in window coordinates, and it matches (92, 17) in the
  // highlight image.
  const QPoint srodek(116 + 92, 127 + 17);
  // Precondition: the two images must differ at this point, otherwise the hover checks below could
  // not tell them apart.
  ASSERT_NE(tlo.pixel(srodek), jasny.pixel(92, 17));

  TKomunikat okno(Obrazy);
  // With an empty text, the sampled points should show only the background images.
  okno.Ustaw("", ZnakBrak);
  auto* zamknij = okno.findChild<QAbstractButton*>("Image2");
  // The grab is converted to the background's format so that pixel values compare like for like.
  const auto obraz = [&] { return okno.grab().toImage().convertToFormat(tlo.format()); };
  EXPECT_EQ(obraz().pixel(5, 5), tlo.pixel(5, 5));
  EXPECT_EQ(obraz().pixel(srodek), tlo.pixel(srodek));

  // Sending Enter and then Leave straight to the button checks that the highlight appears and is
  // then removed, without a real pointer.
  QEnterEvent wejscie(QPointF(92, 17), QPointF(92, 17), QPointF(92, 17));
  QApplication::sendEvent(zamknij, &wejscie);
  EXPECT_EQ(obraz().pixel(srodek), jasny.pixel(92, 17));
  QEvent wyjscie(QEvent::Leave);
  QApplication::sendEvent(zamknij, &wyjscie);
  EXPECT_EQ(obraz().pixel(srodek), tlo.pixel(srodek));
}

struct KlawiszKomunikatu {
  Klawisz klawisz;
  bool zamyka;
};

void PrintTo(const KlawiszKomunikatu& k, std::ostream* os) { *os << k.klawisz.nazwa; }

class KlawiszeKomunikatu : public ::testing::TestWithParam<KlawiszKomunikatu> {};

// (The main window's "a box is up" flag follows the box's call, not the box:
// RozmowaOkienTest.)
TEST_P(KlawiszeKomunikatu, CloseTheBox) {
  TKomunikat okno(Obrazy);
  okno.Ustaw("BRAWO", ZnakBrak);
  okno.show();
  testy::Nacisnij(okno, GetParam().klawisz);
  EXPECT_EQ(okno.isVisible(), !GetParam().zamyka);
  // A key that does not close leaves the result at QDialog's initial value, Rejected.
  EXPECT_EQ(okno.result(), GetParam().zamyka ? QDialog::Accepted : QDialog::Rejected);
}

// O closes whatever the case of its text, but not with Ctrl. The look-alike digit 0, other letters
// and space do not close. The "caps O" case sends "O" with no modifier.
INSTANTIATE_TEST_SUITE_P(Klawisze, KlawiszeKomunikatu,
                         ::testing::Values(KlawiszKomunikatu{testy::Esc, true}, KlawiszKomunikatu{testy::Enter, true},
                                           KlawiszKomunikatu{testy::EnterNum, true},
                                           KlawiszKomunikatu{{"o", Qt::Key_O, "o"}, true},
                                           KlawiszKomunikatu{{"Shift+O", Qt::Key_O, "O", Qt::ShiftModifier}, true},
                                           KlawiszKomunikatu{{"caps O", Qt::Key_O, "O"}, true},
                                           KlawiszKomunikatu{{"zero", Qt::Key_0, "0"}, false},
                                           KlawiszKomunikatu{{"t", Qt::Key_T, "t"}, false},
                                           KlawiszKomunikatu{{"Ctrl+O", Qt::Key_O, "\x0f", Qt::ControlModifier}, false},
                                           KlawiszKomunikatu{{"space", Qt::Key_Space, " "}, false}));

TEST(Komunikat, TheCloseButtonClosesTheBoxAndTheRestOfTheWindowDoesNot) {
  TKomunikat okno(Obrazy);
  okno.Ustaw("BRAWO", ZnakBrak);
  okno.show();
  // (60, 150) is in the bottom row but left of the button, which spans x 116 to 300.
  QTest::mouseClick(&okno, Qt::LeftButton, {}, QPoint(60, 150));
  EXPECT_TRUE(okno.isVisible());
  QTest::mouseClick(okno.findChild<QAbstractButton*>("Image2"), Qt::LeftButton);
  EXPECT_FALSE(okno.isVisible());
  EXPECT_EQ(okno.result(), QDialog::Accepted);
}

// Przeciagnij reports how far the window moved. A press at y 24 still drags and one at y 25 does
// not, so the strip covers y 0 to 24.
TEST(Komunikat, TheTopStripDragsTheWindow) {
  TKomunikat okno(Obrazy);
  okno.show();
  EXPECT_EQ(Przeciagnij(okno, QPoint(300, 10), QPoint(-40, 25)), QPoint(-40, 25));
  EXPECT_EQ(Przeciagnij(okno, QPoint(300, 24), QPoint(13, -7)), QPoint(13, -7));
  // Below the strip the window stays.
  EXPECT_EQ(Przeciagnij(okno, QPoint(300, 25), QPoint(30, 30)), QPoint(0, 0));
  EXPECT_EQ(Przeciagnij(okno, QPoint(20, 100), QPoint(30, 30)), QPoint(0, 0));
}

// The boxes' cloth, as generated: their light text reads on it at 4.5:1 and
// the text's dark shadow still shows.
TEST(WygladPudelek, TekstICienCzytelneNaSuknie) {
  // Uses the median luminance of the cloth area for both backgrounds. The text colour must reach
  // the 4.5:1 contrast ratio used for normal text, and the shadow must still stand apart at 1.5:1.
  for (const char* plik : {"/komunikat.png", "/pytanie.png"}) {
    const QImage tlo = QImage(Obrazy + plik).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(tlo.isNull()) << plik;
    const double sukno = testy::LuminancjaKwantyl(tlo, QRect(12, 33, 392, 86), 0.5);
    EXPECT_GE(testy::Kontrast(testy::Luminancja(KolorTekstu), sukno), 4.5) << plik;
    EXPECT_GE(testy::Kontrast(sukno, testy::Luminancja(KolorCienia)), 1.5) << plik;
  }
}

}  // namespace
}  // namespace tarsel
