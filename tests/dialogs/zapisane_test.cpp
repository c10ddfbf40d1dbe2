// The saved games dialog as a window, headless: its rows, the ways to open
// and to leave, the hover pictures.
#include "dialogs/zapisane.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "dialogs/gracze.h"
#include "podswietlenie.h"
#include "pudelka.h"
#include "zapisy_testowe.h"

namespace {

using tarsel::PrzyciskObrazkowy;
using tarsel::TfrmListaZapisow;
using namespace tarsel::testy;

// Okno builds a new window on each call, replacing the previous one. Lista and Przycisk look
// inside the latest window, so they are only valid after Okno.
class ZapisaneOknoTest : public ZapisyTest {
 protected:
  TfrmListaZapisow& Okno() {
    okno = std::make_unique<TfrmListaZapisow>(*gra, Obrazy);
    okno->show();
    return *okno;
  }
  QListWidget& Lista() { return *okno->findChild<QListWidget*>("ListBoxZapisow"); }
  PrzyciskObrazkowy& Przycisk(const char* nazwa) { return *okno->findChild<PrzyciskObrazkowy*>(nazwa); }

  std::unique_ptr<TfrmListaZapisow> okno;
};

TEST_F(ZapisaneOknoTest, CaptionSizeRowsAndTheFirstRowSelected) {
  Zapisz(7, 1, 0);
  // Two saves, each made by Zapisz as a kind, a difficulty and a board number.
  Zapisz(2, 2, 0);
  TfrmListaZapisow& o = Okno();
  EXPECT_EQ(o.windowTitle(), QString::fromUtf8("Tarsel SUDOKU - Otwórz grę"));
  EXPECT_EQ(o.size(), QSize(556, 402));
  EXPECT_EQ(Lista().geometry(), QRect(12, 71, 378, 314));
  EXPECT_EQ(Przycisk("pnlWybierz").geometry(), QRect(403, 299, 136, 39));
  EXPECT_EQ(Przycisk("btnWyjdz").geometry(), QRect(403, 346, 136, 39));
  ASSERT_EQ(Lista().count(), 2);
  // The X game is row 0 here, where it was saved second, and also in the opening test, where it is
  // saved first.
  EXPECT_EQ(Lista().item(0)->text(), QString::fromUtf8("typ X - poziom TRUDNY - nr 2003"));
  EXPECT_EQ(Lista().item(1)->text(), QString::fromUtf8("typ DOUBLE - poziom ŚREDNI - nr 1002"));
  EXPECT_EQ(Lista().currentRow(), 0);
}

class ZapisaneOtwarcieTest : public ZapisaneOknoTest, public ::testing::WithParamInterface<int> {};

// Each way of opening the second row: the DOUBLE game is on the board and
// the window has closed accepted.
TEST_P(ZapisaneOtwarcieTest, OpensTheSelectedGameAndCloses) {
  Zapisz(2, 2, 0);
  Zapisz(7, 1, 0);
  // Selects another kind beforehand, so the opened game's kind can be seen to replace it.
  Wybierz(1, 0);
  Okno();
  Lista().setCurrentRow(1);
  switch (GetParam()) {
    case 0:
      QTest::mouseClick(&Przycisk("pnlWybierz"), Qt::LeftButton);
      break;
    case 1:
      Nacisnij(Lista(), Enter);
      break;
    case 2:
      Nacisnij(Lista(), EnterNum);
      break;
    case 3: {
      const QRect r = Lista().visualItemRect(Lista().item(1));
      // The single click makes the row current before the double click, matching the order of a
      // real double click.
      QTest::mouseClick(Lista().viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
      QTest::mouseDClick(Lista().viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
      break;
    }
  }
  EXPECT_FALSE(okno->isVisible());
  EXPECT_EQ(okno->result(), QDialog::Accepted);
  EXPECT_EQ(stan().Rodzaj, 7);
  EXPECT_EQ(gra->Trudnosc(), 1);
  // Opening a game sets EkranWyboru to 0; with nothing opened it stays at 1.
  EXPECT_EQ(stan().EkranWyboru, 0);
  // IDGry indexes the game list, and the entry found there must be the DOUBLE board.
  EXPECT_EQ(gra->lista()[static_cast<std::size_t>(stan().IDGry)].NR_PLANSZY, 1002);
}

std::string NazwaSposobu(const ::testing::TestParamInfo<int>& i) {
  // Indexed by the parameter, 0 to 3, in the order of the switch cases.
  static const char* const nazwy[] = {"Button", "Enter", "KeypadEnter", "DoubleClick"};
  return nazwy[i.param];
}

INSTANTIATE_TEST_SUITE_P(Sposoby, ZapisaneOtwarcieTest, ::testing::Values(0, 1, 2, 3), NazwaSposobu);

TEST_F(ZapisaneOknoTest, LeavingWithEscOrTheButtonChangesNothing) {
  Zapisz(7, 1, 0);
  // A kind and difficulty set beforehand, to check that leaving keeps them.
  Wybierz(3, 2);
  for (int sposob = 0; sposob < 2; ++sposob) {
    Okno();
    if (sposob == 0)
      Nacisnij(Lista(), Esc);
    else
      QTest::mouseClick(&Przycisk("btnWyjdz"), Qt::LeftButton);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(okno->result(), QDialog::Rejected);
    EXPECT_EQ(stan().Rodzaj, 3);
    EXPECT_EQ(gra->Trudnosc(), 2);
  }
}

TEST_F(ZapisaneOknoTest, AnEmptyListOpensNothingAndStaysOpen) {
  Okno();
  EXPECT_EQ(Lista().count(), 0);
  QTest::mouseClick(&Przycisk("pnlWybierz"), Qt::LeftButton);
  Nacisnij(Lista(), Enter);
  EXPECT_TRUE(okno->isVisible());
  // With no rows, neither the button nor Enter opens anything, and EkranWyboru keeps its value of
  // 1.
  EXPECT_EQ(stan().EkranWyboru, 1);
}

TEST_F(ZapisaneOknoTest, ButtonsShowTheHighlightedPictureUnderThePointer) {
  Okno();
  const QDir d(Obrazy);
  // Each button's hover picture comes from its own file in the picture folder.
  SprawdzPodswietlenie(Przycisk("pnlWybierz"), d.filePath("zapisy_otworz.png"), tarsel::OffsetPrzyciskuOn);
  SprawdzPodswietlenie(Przycisk("btnWyjdz"), d.filePath("gracze_wyjdz.png"), tarsel::OffsetPrzyciskuOn);
}

}  // namespace
