// Every window of the game as a screen reader sees it, headless: a title it
// can say, and a name and a description for every control the pointer can
// press (the buttons, and the pictures with the hand cursor). The message
// and question boxes are alerts that say their text once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/drukuj_opcje.h"
#include "dialogs/gracze.h"
#include "dialogs/komunikat.h"
#include "dialogs/okno_opcji.h"
#include "dialogs/pomoc.h"
#include "dialogs/pytanie.h"
#include "dialogs/zapisane.h"
#include "gra_testowa.h"
#include "pudelka.h"

namespace {

using namespace tarsel;
using testy::Obrazy;

QString Tekst(QWidget* w, QAccessible::Text t) { return QAccessible::queryAccessibleInterface(w)->text(t); }

// The controls the pointer presses: buttons, and labels that show the hand.
std::vector<QWidget*> Naciskane(QWidget& okno) {
  std::vector<QWidget*> n;
  for (QWidget* w : okno.findChildren<QWidget*>()) {
    const bool przycisk = qobject_cast<QAbstractButton*>(w) != nullptr;
    const bool reka = qobject_cast<QLabel*>(w) != nullptr && w->testAttribute(Qt::WA_SetCursor) &&
                      w->cursor().shape() == Qt::PointingHandCursor;
    if ((przycisk || reka) && !w->isHidden()) n.push_back(w);
  }
  return n;
}

// What a window is made with.
struct Srodowisko {
  Gra& gra;
  RozmowaNagrywajaca& rozmowa;
  const Foldery& foldery;
};

struct Okno {
  const char* nazwa;
  std::function<std::unique_ptr<QWidget>(Srodowisko)> zrob;
  int naciskanych;  // how many controls it shows at the least
};

void PrintTo(const Okno& o, std::ostream* os) { *os << o.nazwa; }

class DostepnoscOkien : public GraTestowa, public ::testing::WithParamInterface<Okno> {};

TEST_P(DostepnoscOkien, TytulINazwaIOpisKazdegoPrzycisku) {
  std::unique_ptr<QWidget> okno = GetParam().zrob({*gra, rozmowa, foldery});
  okno->show();
  const QString tytul = Tekst(okno.get(), QAccessible::Name);
  EXPECT_TRUE(tytul.startsWith("Tarsel SUDOKU - ")) << tytul.toStdString();
  EXPECT_GT(tytul.size(), 16);
  const std::vector<QWidget*> przyciski = Naciskane(*okno);
  EXPECT_GE(static_cast<int>(przyciski.size()), GetParam().naciskanych);
  for (QWidget* w : przyciski) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_FALSE(Tekst(w, QAccessible::Name).trimmed().isEmpty());
    EXPECT_FALSE(Tekst(w, QAccessible::Description).trimmed().isEmpty());
  }
}

const Okno Okna[] = {
    {"Players",
     [](Srodowisko t) -> std::unique_ptr<QWidget> {
       // Two players: every button of the list page shows.
       t.gra.gracze().DodajGracza("Ola");
       static bool oknoDialogu = false;
       return std::make_unique<TfrmListaGraczy>(t.gra.gracze(), t.rozmowa, false, &oknoDialogu, Obrazy);
     },
     7},
    {"SavedGames",
     [](Srodowisko t) -> std::unique_ptr<QWidget> {
       return std::make_unique<TfrmListaZapisow>(t.gra, t.rozmowa, Obrazy);
     },
     2},
    {"Options",
     [](Srodowisko t) -> std::unique_ptr<QWidget> { return std::make_unique<TFOpcje>(t.gra, t.rozmowa, Obrazy); },
     2 + 14},
    {"Help",
     [](Srodowisko t) -> std::unique_ptr<QWidget> {
       return std::make_unique<TFPomoc>(QString::fromStdString(t.foldery.Programu.string()), Obrazy, OtwieranieAdresu{});
     },
     1 + 9},
    {"PrintOptions",
     [](Srodowisko t) -> std::unique_ptr<QWidget> {
       return std::make_unique<TFrmDrukujOpcje>(t.rozmowa, DrukarkaPlanszy{}, Obrazy);
     },
     2 + 2},
    {"Message",
     [](Srodowisko) -> std::unique_ptr<QWidget> {
       auto k = std::make_unique<TKomunikat>(Obrazy);
       k->Ustaw("BRAWO", ZnakSukces);
       return k;
     },
     1},
    {"Question",
     [](Srodowisko) -> std::unique_ptr<QWidget> {
       auto p = std::make_unique<TPytanieTakAnuluj>(Obrazy);
       p->Ustaw("Czy na pewno?");
       return p;
     },
     2},
};

INSTANTIATE_TEST_SUITE_P(Okna, DostepnoscOkien, ::testing::ValuesIn(Okna),
                         [](const auto& p) { return std::string(p.param.nazwa); });

// The box is an alert with its title and its text, whose children hold the
// text once (its shadow is left out).
void Sprawdz(OknoPudelka& okno, const QString& tytul, const QString& tekst) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&okno);
  EXPECT_EQ(i->role(), QAccessible::AlertMessage);
  EXPECT_EQ(i->text(QAccessible::Name), tytul);
  EXPECT_EQ(i->text(QAccessible::Description), tekst);
  int razy = 0;
  for (int n = 0; n < i->childCount(); ++n) {
    EXPECT_EQ(i->indexOfChild(i->child(n)), n);
    razy += i->child(n)->text(QAccessible::Name) == tekst;
  }
  EXPECT_EQ(razy, 1);
}

TEST(PudelkoAlarm, KomunikatIPytanie) {
  TKomunikat k(Obrazy);
  k.Ustaw("BRAWO", ZnakSukces);
  Sprawdz(k, QString::fromUtf8("Tarsel SUDOKU - Komunikat"), "BRAWO");
  TPytanieTakAnuluj p(Obrazy);
  p.Ustaw("Gra nie jest zapisana.\r\nCzy mimo to rozpocząć nową grę?");
  Sprawdz(p, QString::fromUtf8("Tarsel SUDOKU - Pytanie"),
          QString::fromUtf8("Gra nie jest zapisana.\nCzy mimo to rozpocząć nową grę?"));
}

// The print options have no text: a dialog.
TEST(PudelkoAlarm, OpcjeDrukuToOkno) {
  RozmowaNagrywajaca rozmowa;
  TFrmDrukujOpcje d(rozmowa, DrukarkaPlanszy{}, Obrazy);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&d)->role(), QAccessible::Dialog);
}

}  // namespace
