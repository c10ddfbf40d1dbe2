// The players dialog as a window, headless: its pages, buttons, keys and
// hover pictures, on a real player file.
#include "dialogs/gracze.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <memory>

#include "dialogs/polozenie_okna.h"
#include "dialogs/przycisk_obrazkowy.h"
#include "game/teksty.h"
#include "gracze_testowe.h"
#include "podswietlenie.h"
#include "pudelka.h"

namespace {

using tarsel::PrzyciskObrazkowy;
using tarsel::TfrmListaGraczy;
using tarsel::WynikGraczy;
using namespace tarsel::testy;

// Fixture on GraczeTest that shows the players dialog over the player file f.plik, with questions
// and messages going through rozmowa.nadOknem; brakGraczy true opens it for a start with no
// players.
class GraczeOknoTest : public GraczeTest {
 protected:
  TfrmListaGraczy& Okno(bool brakGraczy = false) {
    okno = std::make_unique<TfrmListaGraczy>(f.plik, rozmowa.nadOknem, brakGraczy, Obrazy);
    okno->show();
    return *okno;
  }

  template <typename T>
  T& Element(const char* nazwa) {
    // A missing widget throws with its name, so a renamed control fails the test with a message.
    T* w = okno->findChild<T*>(nazwa);
    if (!w) throw std::runtime_error(std::string("no ") + nazwa);
    return *w;
  }
  // Page 0 is the list and page 1 the name page, as the tests below check.
  int Strona() { return Element<QStackedWidget>("Notebook1").currentIndex(); }
  QListWidget& Lista() { return Element<QListWidget>("ListBoxGraczy"); }
  QLineEdit& Pole() { return Element<QLineEdit>("edNazwa"); }
  PrzyciskObrazkowy& Przycisk(const char* nazwa) { return Element<PrzyciskObrazkowy>(nazwa); }
  void Wcisnij(QWidget& w, Qt::Key k) { QTest::keyClick(&w, k); }
  // Types the text key by key, Polish letters too.
  void Pisz(QWidget& w, const QString& tekst) {
    // Each character is sent as key text with Key_unknown, so letters without a Qt key, such as Ł,
    // still reach the line edit.
    for (const QChar c : tekst) QTest::sendKeyEvent(QTest::Click, &w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }

  std::unique_ptr<TfrmListaGraczy> okno;
};

TEST_F(GraczeOknoTest, WindowHasItsCaptionAndSize) {
  Zaladuj(1, 1, {{1, "Ala"}});
  TfrmListaGraczy& o = Okno();
  EXPECT_EQ(o.windowTitle(), QString::fromUtf8("Tarsel SUDOKU - Wybór gracza"));
  EXPECT_EQ(o.size(), QSize(556, 402));
  EXPECT_EQ(Lista().geometry(), QRect(12, 71, 378, 314));
  EXPECT_EQ(Przycisk("pnlWybierz").geometry(), QRect(403, 299, 136, 39));
  EXPECT_EQ(Pole().maxLength(), 30);

  // Moving the hidden window and showing it again puts it back at PolozenieOkna's place on the
  // primary screen, so the position is set on every show.
  o.hide();
  o.move(5, 5);
  o.show();
  const QRect ekran = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(o.pos(), ekran.topLeft() + tarsel::PolozenieOkna(ekran.size(), {556, 402}));
}

TEST_F(GraczeOknoTest, FirstStartTypesANameAndEnterClosesWithThePlayerChosen) {
  f.Otworz();
  TfrmListaGraczy& o = Okno(true);
  // With no players the dialog opens on the name page, and the buttons that act on a listed player
  // stay hidden.
  EXPECT_EQ(Strona(), 1);
  EXPECT_FALSE(Przycisk("pnlPopraw").isVisibleTo(&o));
  EXPECT_FALSE(Przycisk("pnlUsun").isVisibleTo(&o));
  EXPECT_FALSE(Przycisk("pnlWybierz").isVisibleTo(&o));
  Pisz(Pole(), QString::fromUtf8("Łucja"));
  Wcisnij(Pole(), Qt::Key_Return);
  EXPECT_FALSE(o.isVisible());
  EXPECT_EQ(o.result(), QDialog::Accepted);
  EXPECT_EQ(o.Wynik(), WynikGraczy::Wybrano);
  // The new player gets id 1 and becomes the active one on disk.
  EXPECT_EQ(NaDysku(), (GraczeNaDysku{1, {{1, "Łucja"}}}));
}

TEST_F(GraczeOknoTest, EscapeWithoutAPlayerAsksAndCancelKeepsTheDialogOpen) {
  f.Otworz();
  TfrmListaGraczy& o = Okno(true);
  Wcisnij(Pole(), Qt::Key_Escape);  // back to the list
  EXPECT_EQ(Strona(), 0);
  // The first question is answered no, which keeps the dialog open; the second, asked after
  // btnWyjdz, is answered yes.
  rozmowa.odpowiedzi = {false, true};
  Wcisnij(Lista(), Qt::Key_Escape);
  EXPECT_TRUE(o.isVisible());
  EXPECT_EQ(Strona(), 0);
  Przycisk("btnWyjdz").click();
  EXPECT_FALSE(o.isVisible());
  EXPECT_EQ(rozmowa.pytania, (std::vector<std::string>(2, std::string(tarsel::teksty::CzyWyjscBezGracza))));
  EXPECT_EQ(o.Wynik(), WynikGraczy::WyjdzZGry);
}

TEST_F(GraczeOknoTest, EnterOnTheListChoosesTheSelectedRow) {
  Zaladuj(3, 5, {{3, "Ola"}, {5, "Adam"}});
  TfrmListaGraczy& o = Okno();
  EXPECT_EQ(Lista().count(), 2);
  // Rows are ordered by name, not by id: Adam (id 5) comes first, and current row 1 is Ola, the
  // active player 3.
  EXPECT_EQ(Lista().item(0)->text(), "Adam");
  EXPECT_EQ(Lista().currentRow(), 1);
  EXPECT_TRUE(Przycisk("pnlUsun").isVisibleTo(&o));
  Lista().setCurrentRow(0);
  Wcisnij(Lista(), Qt::Key_Enter);
  EXPECT_FALSE(o.isVisible());
  EXPECT_EQ(o.Wynik(), WynikGraczy::Wybrano);
  EXPECT_EQ(NaDysku().aktywny, 5);
}

TEST_F(GraczeOknoTest, InsertAddsAndEscapeThenLeavesWithTheNewPlayerActive) {
  Zaladuj(1, 1, {{1, "Ala"}});
  TfrmListaGraczy& o = Okno();
  Wcisnij(Lista(), Qt::Key_Delete);  // one player: no question
  EXPECT_TRUE(rozmowa.pytania.empty());
  Wcisnij(Lista(), Qt::Key_Insert);
  EXPECT_EQ(Strona(), 1);
  EXPECT_FALSE(Element<QLabel>("ImgPopraw").isVisibleTo(&o));
  // 35 letters are typed, and maxLength keeps 30.
  Pisz(Pole(), QString(35, QChar(u'ż')));
  EXPECT_EQ(Pole().text(), QString(30, QChar(u'ż')));
  Przycisk("btnOK").click();
  EXPECT_EQ(Strona(), 0);
  EXPECT_EQ(Lista().currentItem()->text(), QString(30, QChar(u'ż')));
  // Escape on the list closes with Zamknieto, yet the new player 2 stays active on disk.
  Wcisnij(Lista(), Qt::Key_Escape);
  EXPECT_FALSE(o.isVisible());
  EXPECT_EQ(o.Wynik(), WynikGraczy::Zamknieto);
  EXPECT_EQ(NaDysku(), (GraczeNaDysku{2, {{1, "Ala"}, {2, QString(30, QChar(u'ż')).toStdString()}}}));
}

TEST_F(GraczeOknoTest, RenameShowsItsPageAndDuplicateAddIsRefused) {
  Zaladuj(1, 2, {{1, "Ala"}, {2, "Ola"}});
  TfrmListaGraczy& o = Okno();
  Lista().setCurrentRow(1);
  Przycisk("pnlPopraw").click();
  EXPECT_EQ(Strona(), 1);
  EXPECT_TRUE(Element<QLabel>("ImgPopraw").isVisibleTo(&o));
  EXPECT_EQ(Pole().text(), "Ola");
  Pole().setText("OLEK");
  Wcisnij(Pole(), Qt::Key_Return);
  EXPECT_EQ(Strona(), 0);

  Przycisk("pnlDodaj").click();
  EXPECT_EQ(Pole().text(), "");
  // "olek" differs from "OLEK" only in case and is still refused, so the name page stays open.
  Pisz(Pole(), "olek");
  Wcisnij(Pole(), Qt::Key_Return);
  EXPECT_EQ(Strona(), 1);
  EXPECT_EQ(rozmowa.komunikaty,
            (std::vector<RozmowaNagrywajaca::Komunikat>{{std::string(tarsel::teksty::GraczIstnieje), 0}}));
  Przycisk("btnAnuluj").click();
  // Cancelling the refused add and closing keeps the rename on disk, with player 1 still active.
  o.close();
  EXPECT_FALSE(o.isVisible());
  EXPECT_EQ(NaDysku(), (GraczeNaDysku{1, {{1, "Ala"}, {2, "OLEK"}}}));
}

TEST_F(GraczeOknoTest, DeleteKeyAsksAndRemovesTheSelectedPlayer) {
  Zaladuj(2, 2, {{1, "Ala"}, {2, "Ola"}});
  Okno();
  Lista().setCurrentRow(0);
  rozmowa.odpowiedzi = {true};
  Wcisnij(Lista(), Qt::Key_Delete);
  // After the yes answer Ala is removed; Ola, the active player 2, is the only one left, so
  // pnlUsun is hidden.
  EXPECT_EQ(Lista().count(), 1);
  EXPECT_EQ(Lista().currentItem()->text(), "Ola");
  EXPECT_FALSE(Przycisk("pnlUsun").isVisibleTo(okno.get()));
  okno->close();
  EXPECT_EQ(NaDysku(), (GraczeNaDysku{2, {{2, "Ola"}}}));
}

TEST_F(GraczeOknoTest, ButtonsShowTheHighlightedPictureUnderThePointer) {
  Zaladuj(1, 2, {{1, "Ala"}, {2, "Ola"}});
  Okno();
  const QDir d(Obrazy);
  const struct {
    const char* przycisk;
    const char* plik;
  } przyciski[] = {{"pnlDodaj", "gracze_dodaj_przycisk.png"}, {"pnlPopraw", "gracze_popraw_przycisk.png"},
                   {"pnlUsun", "gracze_usun.png"},            {"pnlWybierz", "gracze_wybierz.png"},
                   {"btnWyjdz", "gracze_wyjdz.png"},          {"btnOK", "gracze_dodaj_przycisk.png"},
                   {"btnAnuluj", "gracze_anuluj.png"}};
  for (const auto& p : przyciski) {
    SCOPED_TRACE(p.przycisk);
    // btnOK shares the add button's picture; every button is checked with OffsetPrzyciskuOn.
    SprawdzPodswietlenie(Przycisk(p.przycisk), d.filePath(p.plik), tarsel::OffsetPrzyciskuOn);
  }
}

}  // namespace
