/*
 * Checks the help window TFPomoc without a screen. Each test builds a temporary program folder of
 * help pages with FolderPomocy, then a recording browser, then the window from the two. It checks
 * the window's layout, the first page, the menu areas, how links are handled, dragging by the
 * title bar and the close control. Addresses the window hands out rather than showing collect in
 * the browser's otwarte list, so the tests can tell which links stayed inside the window.
 */
#include "dialogs/pomoc.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <string>
#include <vector>

#include "dialogs/strony_pomocy.h"
#include "folder_tymczasowy.h"
#include "przegladarka_nagrywajaca.h"
#include "przeciaganie.h"
#include "pudelka.h"

namespace tarsel {
namespace {

using testy::Obrazy;

// A program folder whose Pomoc/ holds a small page for every topic but the
// ones left out; the introduction links to the history, to an anchor of its
// own, to a missing page and to a web page.
struct FolderPomocy {
  // bez lists page paths in the form of TematPomocy::strona, such as "Pomoc/wstep.html"; those
  // pages are not written, so tests can see how a missing page is reported. Each written page
  // takes its title and heading from t.tytul, which the tests later compare with documentTitle.
  explicit FolderPomocy(std::vector<std::string> bez = {}) {
    for (const TematPomocy& t : TematyPomocy) {
      const std::string strona = t.strona;
      if (std::find(bez.begin(), bez.end(), strona) != bez.end()) continue;
      folder.Zapisz(strona, "<html><head><title>" + std::string(t.tytul) + "</title></head><body><h1>" + t.tytul +
                                "</h1><p><a href=\"historia.html\">historia</a> <a href=\"#koniec\">koniec</a> "
                                "<a href=\"brak.html\">brak</a> <a href=\"https://przyklad.pl/strona\">www</a></p>"
                                "<p><a name=\"koniec\">koniec</a></p></body></html>");
    }
  }
  // The folder root, which TFPomoc resolves its Pomoc/ pages against.
  QString Sciezka() const { return QString::fromStdString(folder.Sciezka().string()); }
  FolderTymczasowy folder;
};

// The local path of the page now shown. Tests only check its ending, because the temporary root
// differs on each run.
QString Zrodlo(const TFPomoc& okno) { return okno.Przegladarka().source().toLocalFile(); }

TEST(Pomoc, OknoMaRozmiarIUkladCzesci) {
  FolderPomocy f;
  PrzegladarkaNagrywajaca przegladarka;
  TFPomoc okno(f.Sciezka(), Obrazy, przegladarka);
  EXPECT_EQ(okno.size(), QSize(800, 600));
  EXPECT_TRUE(okno.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(okno.findChild<QLabel*>("Image1")->geometry(), QRect(0, 0, 800, 25));
  EXPECT_EQ(okno.findChild<QLabel*>("Image10")->geometry(), QRect(779, 2, 18, 21));
  EXPECT_EQ(okno.findChild<QWidget*>("paMain")->geometry(), QRect(0, 25, 800, 575));
  // The browser's y of -2 is measured in paMain, which itself starts under the 25-pixel title
  // picture Image1.
  EXPECT_EQ(okno.findChild<QTextBrowser*>("wbHelp")->geometry(), QRect(148, -2, 651, 575));
  EXPECT_EQ(okno.findChild<QLabel*>("Image10")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_FALSE(okno.findChild<QLabel*>("Image1")->pixmap().isNull());
  EXPECT_FALSE(okno.findChild<QLabel*>("SCPanel1")->pixmap().isNull());
}

TEST(Pomoc, PierwszaStronaToWstepZArgumentamiIBez) {
  // The first page is the same with no arguments and with a program path, so the arguments do not
  // choose it.
  for (const QStringList& argumenty : {QStringList(), QStringList{"/opt/Tarsel SUDOKU"}})
    EXPECT_EQ(PierwszaStronaPomocy(argumenty), "Pomoc/wstep.html");
  FolderPomocy f;
  PrzegladarkaNagrywajaca przegladarka;
  TFPomoc okno(f.Sciezka(), Obrazy, przegladarka);
  EXPECT_TRUE(Zrodlo(okno).endsWith("/Pomoc/wstep.html")) << Zrodlo(okno).toStdString();
  // This title was written into the page by FolderPomocy from the topic's tytul.
  EXPECT_EQ(okno.Przegladarka().documentTitle(), QString::fromUtf8("Wstęp"));
}

TEST(Pomoc, KazdyObszarMenuOtwieraSwojaStrone) {
  FolderPomocy f;
  PrzegladarkaNagrywajaca przegladarka;
  TFPomoc okno(f.Sciezka(), Obrazy, przegladarka);
  okno.show();
  // From the last topic up, so that each click changes the page.
  for (auto t = TematyPomocy.rbegin(); t != TematyPomocy.rend(); ++t) {
    SCOPED_TRACE(t->strona);
    auto* obszar = okno.findChild<QLabel*>(t->obraz);
    ASSERT_NE(obszar, nullptr);
    // Each area lies at x 2 in paMain, at the height given by its topic's gora.
    EXPECT_EQ(obszar->mapTo(okno.findChild<QWidget*>("paMain"), QPoint()), QPoint(2, t->gora));
    EXPECT_EQ(obszar->size(), QSize(145, 22));
    EXPECT_EQ(obszar->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(obszar, Qt::LeftButton);
    // The leading "/" keeps a page name from matching as the tail of a longer file name.
    EXPECT_TRUE(Zrodlo(okno).endsWith(QLatin1String("/") + t->strona)) << Zrodlo(okno).toStdString();
    EXPECT_EQ(okno.Przegladarka().documentTitle(), QString::fromUtf8(t->tytul));
  }
}

TEST(Pomoc, BrakujacaStronaJestZglaszanaAOknoDzialaDalej) {
  // The first page shown and the players' page are both left out.
  FolderPomocy f({"Pomoc/wstep.html", "Pomoc/gracze.html"});
  PrzegladarkaNagrywajaca przegladarka;
  TFPomoc okno(f.Sciezka(), Obrazy, przegladarka);
  okno.show();
  // A missing first page becomes a message in the browser instead of stopping the window from
  // being built.
  EXPECT_TRUE(okno.Przegladarka().toPlainText().contains(QString::fromUtf8("Nie można znaleźć pliku: Pomoc/wstep.html")));
  // Image3 still opens the history page after the error, so the window keeps working.
  QTest::mouseClick(okno.findChild<QLabel*>("Image3"), Qt::LeftButton);
  EXPECT_TRUE(Zrodlo(okno).endsWith("/Pomoc/historia.html"));
  QTest::mouseClick(okno.findChild<QLabel*>("Image7"), Qt::LeftButton);
  // The players' page is missing too; its path is reported and the window stays open.
  EXPECT_TRUE(okno.Przegladarka().toPlainText().contains("Pomoc/gracze.html"));
  EXPECT_TRUE(okno.isVisible());
  QTest::mouseClick(okno.findChild<QLabel*>("Image6"), Qt::LeftButton);
  EXPECT_TRUE(Zrodlo(okno).endsWith("/Pomoc/klawiszologia.html"));
}

// Signals are emitted straight at the browser, so no pointer hit-testing is involved. Relative
// links resolve against the current page. A fragment-only link keeps the file and sets the
// fragment. Web and mail links go to otwarte in order and leave the page as it was. A missing page
// and a file outside Pomoc/ are both reported by path.
TEST(Pomoc, OdnosnikiLokalneWOknieInneWPrzegladarce) {
  FolderPomocy f({"Pomoc/wstep.html"});
  // Replaces the left-out introduction with a page that has no title.
  f.folder.Zapisz("Pomoc/wstep.html", "<html><body><p><a href=\"historia.html\">h</a></p></body></html>");
  PrzegladarkaNagrywajaca przegladarka;
  // A reference, so the later checks see what the window adds after this point.
  const std::vector<QUrl>& otwarte = przegladarka.otwarte;
  TFPomoc okno(f.Sciezka(), Obrazy, przegladarka);
  QTextBrowser& p = okno.Przegladarka();
  emit p.anchorClicked(QUrl("historia.html"));
  EXPECT_TRUE(Zrodlo(okno).endsWith("/Pomoc/historia.html"));
  emit p.anchorClicked(QUrl("#koniec"));
  EXPECT_TRUE(Zrodlo(okno).endsWith("/Pomoc/historia.html"));
  EXPECT_EQ(p.source().fragment(), "koniec");
  emit p.anchorClicked(QUrl("https://przyklad.pl/strona"));
  emit p.anchorClicked(QUrl("mailto:gracz@przyklad.pl"));
  EXPECT_TRUE(Zrodlo(okno).endsWith("/Pomoc/historia.html"));
  ASSERT_EQ(otwarte.size(), 2u);
  EXPECT_EQ(otwarte[0], QUrl("https://przyklad.pl/strona"));
  EXPECT_EQ(otwarte[1], QUrl("mailto:gracz@przyklad.pl"));
  emit p.anchorClicked(QUrl("brak.html"));
  EXPECT_TRUE(p.toPlainText().contains("Pomoc/brak.html"));
  // A local file outside the help folder is no page.
  f.folder.Zapisz("Dane/dane.xml", "<GRACZE/>");
  emit p.anchorClicked(QUrl("../Dane/dane.xml"));
  EXPECT_TRUE(p.toPlainText().contains("Dane/dane.xml"));
  EXPECT_FALSE(p.toPlainText().contains("GRACZE"));
  // The data file was reported, not handed to the browser, so otwarte still holds just the two.
  EXPECT_EQ(otwarte.size(), 2u);
}

TEST(Pomoc, PasekTytuluPrzesuwaOkno) {
  FolderPomocy f;
  PrzegladarkaNagrywajaca przegladarka;
  TFPomoc okno(f.Sciezka(), Obrazy, przegladarka);
  okno.show();
  // Przeciagnij returns how far the window moved. Presses at y 10 and y 24 both lie inside the
  // 25-pixel Image1, and the window follows the pointer exactly, including negative moves.
  EXPECT_EQ(Przeciagnij(okno, QPoint(300, 10), QPoint(-40, 25)), QPoint(-40, 25));
  EXPECT_EQ(Przeciagnij(okno, QPoint(10, 24), QPoint(13, -7)), QPoint(13, -7));
  // Elsewhere the window stays.
  EXPECT_EQ(Przeciagnij(okno, QPoint(300, 25), QPoint(30, 30)), QPoint(0, 0));
  EXPECT_EQ(Przeciagnij(okno, QPoint(60, 200), QPoint(30, 30)), QPoint(0, 0));
}

TEST(Pomoc, ZamknieciePrzezKontrolkeZamkniecia) {
  FolderPomocy f;
  PrzegladarkaNagrywajaca przegladarka;
  TFPomoc okno(f.Sciezka(), Obrazy, przegladarka);
  okno.show();
  // x 700 on the title picture lies left of Image10, which starts at 779, so the click does not
  // close the window.
  QTest::mouseClick(okno.findChild<QLabel*>("Image1"), Qt::LeftButton, {}, QPoint(700, 10));
  EXPECT_TRUE(okno.isVisible());
  QTest::mouseClick(okno.findChild<QLabel*>("Image10"), Qt::LeftButton);
  EXPECT_FALSE(okno.isVisible());
  // Closing through the control counts as a rejection.
  EXPECT_EQ(okno.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace tarsel
