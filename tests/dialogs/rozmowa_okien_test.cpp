/*
 * Checks RozmowaOkien, which opens question and message boxes over a main widget. Pytanie and
 * PokazKomunikat block in the box's own event loop. So each test first calls NacisnijWOtwartym to
 * queue a zero-delay timer, which fires inside that loop, records the open box into a Widziane,
 * and presses a key that must close it. The blocking call then returns, and the test checks what
 * was recorded and the flag registered with UstawFlageOkna.
 */
#include "dialogs/rozmowa_okien.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <string>

#include "game/teksty.h"
#include "pudelka.h"

namespace tarsel {
namespace {

using testy::Klawisz;
using testy::Obrazy;

// What the open box looked like when the scripted key was pressed.
struct Widziane {
  bool otwarte = false;
  bool modalne = false;
  QWidget* rodzic = nullptr;
  QString tytul;
  QString tekst;
  bool znakOk = false;
};

// Once the box's own event loop runs, records it and presses k on it, which
// must close it.
void NacisnijWOtwartym(const Klawisz& k, Widziane& w) {
  // A zero-delay timer runs only once an event loop processes events, here the box's own. k is
  // copied because the caller's key may be gone by then; w must outlive the call.
  QTimer::singleShot(0, [k, &w] {
    QDialog* okno = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(t); d && d->isVisible()) okno = d;
    if (!okno) {
      ADD_FAILURE() << "no box is open";
      // Ends the loop, so that the blocking call returns rather than waiting for ever.
      QCoreApplication::exit(1);
      return;
    }
    w.otwarte = true;
    w.modalne = QApplication::activeModalWidget() == okno;
    w.rodzic = okno->parentWidget();
    w.tytul = okno->windowTitle();
    w.tekst = okno->findChild<QLabel*>("lbl1")->text();
    if (auto* z = okno->findChild<QLabel*>("znaczek_ok")) w.znakOk = !z->isHidden();
    testy::Nacisnij(*okno, k);
    if (okno->isVisible()) {
      ADD_FAILURE() << "the key left the box open";
      // Closes the box anyway so the test can go on.
      okno->reject();
    }
  });
}

class RozmowaOkienTest : public ::testing::Test {
 protected:
  // The flag starts true, so a test can see whether a call clears it.
  RozmowaOkienTest() { rozmowa.UstawFlageOkna(&oknoDialogu); }

  QWidget glowne;
  RozmowaOkien rozmowa{Obrazy, &glowne};
  bool oknoDialogu = true;
  Widziane w;
};

struct Odpowiedz {
  Klawisz klawisz;
  bool tak;
};

void PrintTo(const Odpowiedz& o, std::ostream* os) { *os << o.klawisz.nazwa; }

class PytanieOkien : public RozmowaOkienTest, public ::testing::WithParamInterface<Odpowiedz> {};

TEST_P(PytanieOkien, AsksModallyOverTheParentAndReturnsTheAnswer) {
  NacisnijWOtwartym(GetParam().klawisz, w);
  // The question returns true for a yes answer.
  EXPECT_EQ(rozmowa.Pytanie(std::string(teksty::CzyPoddac)), GetParam().tak);
  EXPECT_TRUE(w.otwarte);
  EXPECT_TRUE(w.modalne);
  EXPECT_EQ(w.rodzic, &glowne);
  EXPECT_EQ(w.tytul, "Tarsel SUDOKU - Pytanie");  // a title a screen reader can say
  EXPECT_EQ(w.tekst, QString::fromUtf8("Czy na pewno chcesz się poddać\ni zobaczyć poprawne rozwiązanie?"));
  // The caller sets and clears the flag around a question.
  EXPECT_TRUE(oknoDialogu);
}

INSTANTIATE_TEST_SUITE_P(Klawisze, PytanieOkien,
                         ::testing::Values(Odpowiedz{{"t", Qt::Key_T, "t"}, true}, Odpowiedz{testy::Enter, true},
                                           Odpowiedz{{"A", Qt::Key_A, "A", Qt::ShiftModifier}, false},
                                           Odpowiedz{testy::Esc, false}));

TEST_F(RozmowaOkienTest, AMessageIsShownModallyAndClearsTheFlagWhenClosed) {
  NacisnijWOtwartym(testy::Esc, w);
  rozmowa.PokazKomunikat(std::string(teksty::DoRozwiazania), ZnakSukces);
  EXPECT_TRUE(w.otwarte);
  EXPECT_TRUE(w.modalne);
  EXPECT_EQ(w.rodzic, &glowne);
  EXPECT_EQ(w.tytul, "Tarsel SUDOKU - Komunikat");
  EXPECT_EQ(w.tekst, QString::fromUtf8("Ta plansza sudoku\njest do rozwiązania."));
  EXPECT_TRUE(w.znakOk);
  // Unlike a question, a message clears the flag when it is closed.
  EXPECT_FALSE(oknoDialogu);
}

TEST_F(RozmowaOkienTest, EachCallOpensAFreshBox) {
  // In a message box "o" closes it; NacisnijWOtwartym fails the test if it does not.
  NacisnijWOtwartym({"o", Qt::Key_O, "o"}, w);
  rozmowa.PokazKomunikat("pierwszy", ZnakSukces);
  Widziane drugie;
  NacisnijWOtwartym({"o", Qt::Key_O, "o"}, drugie);
  rozmowa.PokazKomunikat("drugi", ZnakBrak);
  EXPECT_EQ(drugie.tekst, "drugi");
  EXPECT_FALSE(drugie.znakOk);
  // None is left behind.
  EXPECT_TRUE(glowne.findChildren<QDialog*>().isEmpty());
}

}  // namespace
}  // namespace tarsel
