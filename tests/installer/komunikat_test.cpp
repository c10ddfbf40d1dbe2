#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ikony_komunikatu.h"
#include "okno_komunikatu.h"
#include "uklad_komunikatu.h"
#include "zip_testowy.h"

using namespace instalator;

TEST(UkladKomunikatu, FollowsTheIconTextAndCaptions) {
  // icon, text, captions' widths, visible buttons -> window, text's place, buttons' x and widths
  const struct {
    QSize ikona, tekst;
    std::array<int, 4> podpisy;
    std::array<bool, 4> widoczne;
    QSize okno;
    QRect tekstWOknie;
    std::vector<std::pair<int, int>> przyciski;  // visible ones
  } przypadki[] = {
      // A short text: the icon sets the height, one OK button is centred.
      {{48, 48}, {100, 15}, {20, 0, 0, 0}, {true, false, false, false}, {178, 88}, {68, 16, 100, 15}, {{51, 75}}},
      // A long text widens the box; two buttons, 4 pixels apart, centred.
      {{48, 48}, {400, 60}, {20, 40, 0, 0}, {true, true, false, false}, {478, 120}, {68, 10, 400, 60}, {{162, 75}, {241, 75}}},
      // A caption wider than the button less 15 makes it caption + 35; the
      // row is then wider than the text and widens the box.
      {{48, 48}, {100, 15}, {20, 61, 0, 0}, {true, true, false, false}, {183, 88}, {68, 16, 100, 15}, {{4, 75}, {83, 96}}},
      // Four long captions widen the box to the row.
      {{48, 48}, {50, 15}, {120, 120, 120, 120}, {true, true, true, true}, {640, 88}, {68, 16, 50, 15},
       {{4, 155}, {163, 155}, {322, 155}, {481, 155}}},
      // The first button shows without a caption; no icon at all.
      {{0, 0}, {80, 15}, {0, 0, 0, 0}, {true, false, false, false}, {110, 75}, {20, 10, 80, 15}, {{17, 75}}},
  };
  for (const auto& p : przypadki) {
    WejscieKomunikatu w{p.ikona, p.tekst, p.podpisy, p.widoczne};
    const UkladKomunikatu u = UlozKomunikat(w);
    EXPECT_EQ(u.okno, p.okno);
    EXPECT_EQ(u.panelIkony, p.ikona.width() + 20);
    EXPECT_EQ(u.tekst, p.tekstWOknie);
    std::vector<std::pair<int, int>> przyciski;
    for (const QRect& r : u.przyciski)
      if (!r.isNull()) przyciski.emplace_back(r.x(), r.width());
    EXPECT_EQ(przyciski, p.przyciski);
  }
}

TEST(IkonyKomunikatu, TheMaskBlendsTowardsTheBackground) {
  QImage ikona(3, 1, QImage::Format_RGB32), maska(3, 1, QImage::Format_Grayscale8);
  ikona.fill(qRgb(0, 100, 200));
  uchar* m = maska.scanLine(0);
  m[0] = 0;
  m[1] = 128;  // 50 percent
  m[2] = 255;
  const QImage w = ZmieszajIkone(ikona, maska, QColor(200, 200, 0));
  EXPECT_EQ(w.pixel(0, 0), qRgb(0, 100, 200));
  EXPECT_EQ(w.pixel(1, 0), qRgb(100, 150, 100));
  EXPECT_EQ(w.pixel(2, 0), qRgb(200, 200, 0));
  EXPECT_EQ(ZmieszajIkone(ikona, QImage(), Qt::white), ikona);
}

namespace {

// Shows the box and, once it is up, clicks the button named (or closes the
// box when the name is empty); the box's result.
int Wybierz(const Komunikat& k, const QString& przycisk) {
  TfrmKomunikat okno(k, IkonyKomunikatu{});
  QTimer::singleShot(0, &okno, [&] {
    if (przycisk.isEmpty())
      okno.close();
    else
      okno.findChild<QPushButton*>(przycisk)->click();
  });
  return okno.Pokaz();
}

}  // namespace

TEST(OknoKomunikatu, EveryButtonGivesItsNumberAndClosingGivesTheCancelNumber) {
  const Komunikat k{2, "Instalator", "Czy przerwać?", {}, 3, {"Nie", "Tak", "Może", "Później"}};
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Wybierz(k, QString("btn%1").arg(n)), n);
  EXPECT_EQ(Wybierz(k, ""), 3);
}

TEST(OknoKomunikatu, EmptyCaptionsHideTheirButtonsButNeverTheFirst) {
  TfrmKomunikat okno({0, "Instalator", "Tekst", {}, 1, {"", "Dalej", ""}}, IkonyKomunikatu{});
  EXPECT_FALSE(okno.findChild<QPushButton*>("btn1")->isHidden());
  EXPECT_FALSE(okno.findChild<QPushButton*>("btn2")->isHidden());
  EXPECT_TRUE(okno.findChild<QPushButton*>("btn3")->isHidden());
  EXPECT_TRUE(okno.findChild<QPushButton*>("btn4")->isHidden());
  EXPECT_EQ(okno.windowTitle(), "Instalator");
  EXPECT_EQ(okno.findChild<QLabel*>("Label1")->text(), "Tekst");
  EXPECT_EQ(okno.findChild<QWidget*>("pnlButton")->palette().color(QPalette::Window), QColor(0xD7, 0xD7, 0xD7));
}

TEST(OknoKomunikatu, InformationHasOneOkButtonAndAQuestionIsTrueOnItsFirst) {
  OknaTestowe z;
  z.odpowiedz = 1;
  z.Informacja(2, "Brak miejsca");
  EXPECT_EQ(z.pokazane[0].przyciski, QStringList{"OK"});
  EXPECT_EQ(z.pokazane[0].anuluj, 1);
  EXPECT_EQ(z.pokazane[0].tytul, "Instalator");
  EXPECT_TRUE(z.Pytanie(1, "?", "Tak", "Nie"));
  EXPECT_EQ(z.pokazane[1].anuluj, 2);
  z.odpowiedz = 2;
  EXPECT_FALSE(z.Pytanie(1, "?", "Tak", "Nie"));
}
