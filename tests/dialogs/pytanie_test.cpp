/*
 * Checks the yes/cancel question box TPytanieTakAnuluj. The box is built from the picture folder,
 * given its text with Ustaw and shown; it is then answered by a key, a button or a closing call.
 * OdpowiedzPytania reports OdpowiedzTak or OdpowiedzAnuluj. Parameterised suites cover which keys
 * close the box and what they answer, and every other way of closing it. Plain tests cover the yes
 * button, the layout, colours and background, and how long questions wrap.
 */
#include "dialogs/pytanie.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <functional>
#include <string>

#include "game/teksty.h"
#include "pudelka.h"

namespace tarsel {
namespace {

using testy::Klawisz;
using testy::Obrazy;

// One key case: the key itself, whether it closes the box, and the answer expected afterwards. A
// key that leaves the box open must leave the answer at cancel.
struct KlawiszPytania {
  Klawisz klawisz;
  bool zamyka;
  int odpowiedz;
};

// Lets gtest name each case by its key name.
void PrintTo(const KlawiszPytania& k, std::ostream* os) { *os << k.klawisz.nazwa; }

class KlawiszePytania : public ::testing::TestWithParam<KlawiszPytania> {};

TEST_P(KlawiszePytania, AnswerAndClose) {
  TPytanieTakAnuluj okno(Obrazy);
  okno.Ustaw(teksty::CzyZapisacZmiany);
  okno.show();
  testy::Nacisnij(okno, GetParam().klawisz);
  EXPECT_EQ(okno.isVisible(), !GetParam().zamyka);
  EXPECT_EQ(okno.OdpowiedzPytania(), GetParam().odpowiedz);
}

// Esc and A of either case cancel, and Enter, keypad Enter and T of either case answer yes. The
// "caps" rows send the capital text with no Shift held. Ctrl+T has the same key code as T but does
// not answer, and neither does any other key.
INSTANTIATE_TEST_SUITE_P(
    Klawisze, KlawiszePytania,
    ::testing::Values(KlawiszPytania{testy::Esc, true, OdpowiedzAnuluj},
                      KlawiszPytania{{"a", Qt::Key_A, "a"}, true, OdpowiedzAnuluj},
                      KlawiszPytania{{"Shift+A", Qt::Key_A, "A", Qt::ShiftModifier}, true, OdpowiedzAnuluj},
                      KlawiszPytania{{"caps A", Qt::Key_A, "A"}, true, OdpowiedzAnuluj},
                      KlawiszPytania{testy::Enter, true, OdpowiedzTak},
                      KlawiszPytania{testy::EnterNum, true, OdpowiedzTak},
                      KlawiszPytania{{"t", Qt::Key_T, "t"}, true, OdpowiedzTak},
                      KlawiszPytania{{"Shift+T", Qt::Key_T, "T", Qt::ShiftModifier}, true, OdpowiedzTak},
                      KlawiszPytania{{"caps T", Qt::Key_T, "T"}, true, OdpowiedzTak},
                      KlawiszPytania{{"o", Qt::Key_O, "o"}, false, OdpowiedzAnuluj},
                      KlawiszPytania{{"n", Qt::Key_N, "n"}, false, OdpowiedzAnuluj},
                      KlawiszPytania{{"Ctrl+T", Qt::Key_T, "\x14", Qt::ControlModifier}, false, OdpowiedzAnuluj},
                      KlawiszPytania{{"space", Qt::Key_Space, " "}, false, OdpowiedzAnuluj}));

// A named way of closing the box other than the yes button.
struct Zamkniecie {
  const char* nazwa;
  std::function<void(TPytanieTakAnuluj&)> zamknij;
};

void PrintTo(const Zamkniecie& z, std::ostream* os) { *os << z.nazwa; }

class ZamknieciePytania : public ::testing::TestWithParam<Zamkniecie> {};

// accept() answers cancel here too, so only the yes button or a yes key can give yes.
TEST_P(ZamknieciePytania, AnyOtherWayAnswersCancel) {
  TPytanieTakAnuluj okno(Obrazy);
  okno.Ustaw(teksty::CzyZapisacZmiany);
  okno.show();
  GetParam().zamknij(okno);
  EXPECT_FALSE(okno.isVisible());
  EXPECT_EQ(okno.OdpowiedzPytania(), OdpowiedzAnuluj);
}

INSTANTIATE_TEST_SUITE_P(Sposoby, ZamknieciePytania,
                         ::testing::Values(
                             // What the window manager does on Alt+F4 or the taskbar's close.
                             Zamkniecie{"window_manager", [](TPytanieTakAnuluj& o) { o.close(); }},
                             Zamkniecie{"reject", [](TPytanieTakAnuluj& o) { o.reject(); }},
                             Zamkniecie{"accept", [](TPytanieTakAnuluj& o) { o.accept(); }},
                             Zamkniecie{"cancel_button",
                                        [](TPytanieTakAnuluj& o) {
                                          // The cancel button is found by its object name.
                                          QTest::mouseClick(o.findChild<QAbstractButton*>("przAnuluj"), Qt::LeftButton);
                                        }}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

TEST(Pytanie, TheYesButtonAnswersYes) {
  TPytanieTakAnuluj okno(Obrazy);
  okno.show();
  // A click beside the buttons does nothing.
  QTest::mouseClick(&okno, Qt::LeftButton, {}, QPoint(208, 144));
  EXPECT_TRUE(okno.isVisible());
  // Pressing yes closes the box and records a yes answer.
  QTest::mouseClick(okno.findChild<QAbstractButton*>("przTak"), Qt::LeftButton);
  EXPECT_FALSE(okno.isVisible());
  EXPECT_EQ(okno.OdpowiedzPytania(), OdpowiedzTak);
}

TEST(Pytanie, PartsAndLook) {
  TPytanieTakAnuluj okno(Obrazy);
  okno.Ustaw(teksty::NowaGraBezZapisu);
  auto* lbl1 = okno.findChild<QLabel*>("lbl1");
  auto* lbl2 = okno.findChild<QLabel*>("lbl2");
  auto* tak = okno.findChild<QAbstractButton*>("przTak");
  auto* anuluj = okno.findChild<QAbstractButton*>("przAnuluj");
  ASSERT_TRUE(lbl1 && lbl2 && tak && anuluj);
  // lbl2 sits 2 pixels right of lbl1 with the same text and size; in the checks below it gets the
  // dark colour and lbl1 the light one.
  EXPECT_EQ(lbl1->geometry(), QRect(30, 48, 361, 65));
  EXPECT_EQ(lbl2->geometry(), QRect(32, 48, 361, 65));
  EXPECT_EQ(tak->geometry(), QRect(16, 127, 185, 35));
  EXPECT_EQ(anuluj->geometry(), QRect(216, 127, 185, 35));
  EXPECT_EQ(tak->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(anuluj->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(lbl1->text(), "Gra nie jest zapisana.\nCzy mimo to rozpocząć nową grę?");
  EXPECT_EQ(lbl2->text(), lbl1->text());
  // QFontInfo reports the family actually matched, so this fails when the font is not installed.
  EXPECT_EQ(QFontInfo(lbl1->font()).family(), "Liberation Sans");
  EXPECT_EQ(lbl1->palette().color(QPalette::WindowText), QColor("#D4E6D2"));
  EXPECT_EQ(lbl2->palette().color(QPalette::WindowText), QColor("#184C11"));
  // lbl1 comes after lbl2 among the children, so Qt paints it on top of its dark copy.
  EXPECT_GT(okno.children().indexOf(lbl1), okno.children().indexOf(lbl2));
  EXPECT_EQ(okno.size(), QSize(416, 178));
  EXPECT_TRUE(okno.windowFlags() & Qt::FramelessWindowHint);

  const QImage tlo(Obrazy + "/pytanie.png");
  ASSERT_EQ(tlo.size(), QSize(416, 178));
  // Pixel (208, 150) lies between the buttons: yes ends at x 201, cancel starts at 216, and y 150
  // is within 127 to 162. So it shows bare background, which must match pytanie.png.
  EXPECT_EQ(okno.grab().toImage().convertToFormat(tlo.format()).pixel(208, 150), tlo.pixel(208, 150));
}

// Every question the game asks fits the label: a long one wraps within its
// width and stays within its height.
TEST(Pytanie, EveryQuestionWrapsWithinTheLabel) {
  // NowaWersja is given a long version number, to test its widest text.
  const std::string pytania[] = {
      std::string(teksty::NowaGraBezZapisu),    std::string(teksty::WyjscieBezZapisu),
      std::string(teksty::GraczeBezZapisu),     std::string(teksty::CzyPoddac),
      std::string(teksty::CzyPodacRozwiazanie), std::string(teksty::CzyZastapicZapis),
      std::string(teksty::CzyUsunacGracza),     std::string(teksty::CzyWyjscBezGracza),
      std::string(teksty::CzyZapisacZmiany),    teksty::NowaWersja("10.20.300"),
  };
  for (const std::string& p : pytania) {
    TPytanieTakAnuluj okno(Obrazy);
    okno.Ustaw(p);
    const QLabel* lbl1 = okno.findChild<QLabel*>("lbl1");
    // heightForWidth(361) is the height lbl1 needs at its width of 361; 65 is the height its
    // geometry gives it.
    EXPECT_LE(lbl1->heightForWidth(361), 65) << p;
  }
  // A question longer than a line wraps instead of widening the label.
  TPytanieTakAnuluj okno(Obrazy);
  okno.Ustaw("Czy na pewno chcesz usunąć wszystkich graczy razem z ich zapisanymi grami i statystykami?");
  const QLabel* lbl1 = okno.findChild<QLabel*>("lbl1");
  // The width stays at 361, and the text needs at least two lines of the label's font.
  EXPECT_EQ(lbl1->width(), 361);
  EXPECT_GE(lbl1->heightForWidth(361), 2 * QFontMetrics(lbl1->font()).height());
}

}  // namespace
}  // namespace tarsel
