// The options dialog as a window, headless: the image pairs at their
// places, clicks, the buttons and every way of closing.
#include "dialogs/okno_opcji.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "data/ustawienia.h"
#include "game/teksty.h"
#include "gra_testowa.h"
#include "podswietlenie.h"
#include "pudelka.h"

namespace {

using tarsel::ParyOpcji;
using tarsel::PrzyciskObrazkowy;
using tarsel::TFOpcje;
using namespace tarsel::testy;

// Builds the real options window over the fixture's game, recorded conversation and test images,
// so clicks, key presses and closes go through Qt.
class OknoOpcjiTest : public GraTestowa {
 protected:
  // Each call replaces the held window, which destroys the previous one. The window is shown so
  // that isVisible reflects which images the dialog displays. ZGry is the default source of new
  // versions; ZPakietow is tried only in the last test.
  TFOpcje& Okno(tarsel::NoweWersje noweWersje = tarsel::NoweWersje::ZGry) {
    okno = std::make_unique<TFOpcje>(*gra, rozmowa, Obrazy, nullptr, noweWersje);
    okno->show();
    return *okno;
  }
  // Looks a label up by object name and throws on a miss, so a wrong name fails with that name
  // rather than dereferencing null.
  QLabel& Obraz(const std::string& nazwa) {
    auto* l = okno->findChild<QLabel*>(QString::fromStdString(nazwa));
    if (!l) throw std::runtime_error("no " + nazwa);
    return *l;
  }
  PrzyciskObrazkowy& Przycisk(const char* nazwa) { return *okno->findChild<PrzyciskObrazkowy*>(nazwa); }
  // (12, 12) is relative to the label, so the click lands inside the image whatever the label's
  // position.
  void Kliknij(const std::string& nazwa) { QTest::mouseClick(&Obraz(nazwa), Qt::LeftButton, {}, QPoint(12, 12)); }
  // The pairs whose marked image shows.
  std::vector<std::string> Zaznaczone() {
    // Follows the order of ParyOpcji, so every expected list below names pairs in that order. A
    // pair counts as marked when its "_b" image is visible.
    std::vector<std::string> z;
    for (const auto& p : ParyOpcji)
      if (Obraz(std::string(p.nazwa) + "_b").isVisible()) z.push_back(p.nazwa);
    return z;
  }
  // The one question a changed close must ask.
  const std::vector<std::string> Zapytano{std::string(tarsel::teksty::CzyZapisacZmiany)};

  // Held by the fixture, so the window outlives Okno and stays available for the checks after a
  // close.
  std::unique_ptr<TFOpcje> okno;
};

TEST_F(OknoOpcjiTest, CaptionSizeAndEveryImagePairAtItsPlace) {
  TFOpcje& o = Okno();
  EXPECT_EQ(o.windowTitle(), QString::fromUtf8("Tarsel SUDOKU - OPCJE"));
  EXPECT_EQ(o.size(), QSize(547, 435));
  for (const auto& p : ParyOpcji) {
    SCOPED_TRACE(p.nazwa);
    // The full-screen pair has both images placed and loaded but never shown.
    const bool pelny = std::string(p.nazwa) == "prz_fullscreen";
    for (const char* k : {"_a", "_b"}) {
      QLabel& l = Obraz(std::string(p.nazwa) + k);
      EXPECT_EQ(l.pos(), QPoint(p.x, p.y));
      EXPECT_FALSE(l.pixmap().isNull());
      if (pelny) {
        EXPECT_FALSE(l.isVisible());
      }
    }
    if (!pelny) {
      // Every other pair shows its "_a" image whether or not its "_b" image is shown too.
      EXPECT_TRUE(Obraz(std::string(p.nazwa) + "_a").isVisible());
    }
  }
  EXPECT_EQ(Przycisk("prz_zapisz").geometry(), QRect(310, 358, 201, 31));
  EXPECT_EQ(Przycisk("prz_zamknij").geometry(), QRect(310, 397, 201, 31));
  // The marks of the fixture's starting player.
  EXPECT_EQ(Zaznaczone(), (std::vector<std::string>{"prz_cyfry", "prz_rozgrywki", "prz_kontynuuj", "prz_aktu1"}));
}

TEST_F(OknoOpcjiTest, ClicksOnTheImagesFollowTheChoiceRules) {
  Okno();
  // Clicking an unmarked one-of image moves the mark there: digits to colours here, and update yes
  // to update no at the last click.
  Kliknij("prz_kolory_a");
  Kliknij("prz_zegar_a");
  Kliknij("prz_zegar_b");  // a marked one-of image does not react
  Kliknij("prz_ukonczone_a");
  Kliknij("prz_poddane_a");
  Kliknij("prz_poddane_b");  // a marked skip turns off
  Kliknij("prz_aktu0_a");
  EXPECT_EQ(Zaznaczone(), (std::vector<std::string>{"prz_kolory", "prz_zegar", "prz_kontynuuj", "prz_ukonczone",
                                                    "prz_aktu0"}));
}

// Each pass opens a fresh window and closes it a different way: the window manager's close,
// Escape, or the close button.
TEST_F(OknoOpcjiTest, UnchangedClosesAskNothingInAnyWay) {
  for (int sposob = 0; sposob < 3; ++sposob) {
    Okno();
    if (sposob == 0) okno->close();
    if (sposob == 1) QTest::keyClick(okno.get(), Qt::Key_Escape);
    if (sposob == 2) QTest::mouseClick(&Przycisk("prz_zamknij"), Qt::LeftButton);
    EXPECT_FALSE(okno->isVisible()) << sposob;
  }
  EXPECT_TRUE(rozmowa.pytania.empty());
  // No settings file is written when nothing changed.
  EXPECT_FALSE(std::filesystem::exists(foldery.Danych / "settings.ini"));
}

TEST_F(OknoOpcjiTest, AChangedClockClosedByTheWindowManagerAsksAndCancelStoresNothing) {
  const tarsel::TGracz przed = gra->Gracz();
  Okno();
  Kliknij("prz_laczny_a");
  // Answering no to the save question.
  rozmowa.odpowiedzi = {false};
  okno->close();
  EXPECT_FALSE(okno->isVisible());
  EXPECT_EQ(rozmowa.pytania, Zapytano);
  // The whole player record compares equal to the copy taken before the dialog opened.
  EXPECT_EQ(gra->Gracz(), przed);
}

TEST_F(OknoOpcjiTest, CloseButtonWithAChangeAsksAndYesStores) {
  Okno();
  Kliknij("prz_litery_a");
  rozmowa.odpowiedzi = {true};
  QTest::mouseClick(&Przycisk("prz_zamknij"), Qt::LeftButton);
  EXPECT_FALSE(okno->isVisible());
  EXPECT_EQ(rozmowa.pytania, Zapytano);
  // Letters are stored as symbol kind 1.
  EXPECT_EQ(gra->Gracz().rodz_znakow, 1);
}

TEST_F(OknoOpcjiTest, SaveButtonStoresAndClosesWithoutAQuestion) {
  Okno();
  Kliknij("prz_aktu0_a");
  Kliknij("prz_zapisane_a");
  QTest::mouseClick(&Przycisk("prz_zapisz"), Qt::LeftButton);
  EXPECT_FALSE(okno->isVisible());
  EXPECT_TRUE(rozmowa.pytania.empty());
  EXPECT_TRUE(gra->Gracz().los_zapisy);
  // With the update no mark stored, the update info read back from the data folder is false.
  EXPECT_FALSE(tarsel::WczytajAktuInfo(foldery.Danych));
}

TEST_F(OknoOpcjiTest, ButtonsShowTheHighlightedPictureUnderThePointer) {
  Okno();
  const QDir d(Obrazy);
  // OffsetPrzyciskuNa is the vertical offset of the highlighted half within each button's strip
  // image.
  SprawdzPodswietlenie(Przycisk("prz_zapisz"), d.filePath("opcje_zapisz.png"), tarsel::OffsetPrzyciskuNa);
  SprawdzPodswietlenie(Przycisk("prz_zamknij"), d.filePath("opcje_zamknij.png"), tarsel::OffsetPrzyciskuNa);
}

// A packaged game brings no update choice: its pair is hidden, the
// background says where new versions come from, and the rest works as ever
// (storing leaves the update setting as it was).
TEST_F(OknoOpcjiTest, APackagedGameShowsNoUpdateChoice) {
  Okno(tarsel::NoweWersje::ZPakietow);
  for (const auto& p : ParyOpcji) {
    SCOPED_TRACE(p.nazwa);
    const bool aktualizacja = p.grupa == tarsel::GrupaOpcji::Aktualizacja;
    // Apart from the hidden update pair, the full-screen pair stays hidden here as in the other
    // tests.
    const bool widoczna = !aktualizacja && p.grupa != tarsel::GrupaOpcji::PelnyEkran;
    EXPECT_EQ(Obraz(std::string(p.nazwa) + "_a").isVisible(), widoczna);
    if (aktualizacja) {
      EXPECT_FALSE(Obraz(std::string(p.nazwa) + "_b").isVisible());
    }
  }
  // Both sides are converted to RGB32, so the comparison depends only on the pixels and not on how
  // each image was loaded.
  const QImage tlo = Obraz("Image1").pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  const QDir d(Obrazy);
  EXPECT_EQ(tlo, QImage(d.filePath("opcje_pakiet.png")).convertToFormat(QImage::Format_RGB32));
  // Checks that the two backgrounds actually differ, so the equality above cannot pass by
  // accident.
  EXPECT_NE(tlo, QImage(d.filePath("opcje.png")).convertToFormat(QImage::Format_RGB32));
  Kliknij("prz_litery_a");
  QTest::mouseClick(&Przycisk("prz_zapisz"), Qt::LeftButton);
  EXPECT_EQ(gra->Gracz().rodz_znakow, 1);
  // The update setting stays true: the default already had it on, and the hidden pair cannot
  // change it.
  EXPECT_TRUE(tarsel::WczytajAktuInfo(foldery.Danych));
}

}  // namespace
