// The print options dialog, headless: its look, every way of closing, and
// printing through the system print dialog into a PDF read back.
#include "dialogs/drukuj_opcje.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <vector>

#include "board/rodzaje.h"
#include "dialogs/przycisk_obrazkowy.h"
#include "printing/drukuj_plansze.h"
#include "game/teksty.h"
#include "gra_testowa.h"
#include "odczyt_pdf.h"
#include "okno_druku.h"
#include "podswietlenie.h"
#include "przeciaganie.h"
#include "pudelka.h"

namespace tarsel {
namespace {

using namespace testy;

// Fixture on GraTestowa that opens the print options dialog over a real game and reads printed
// PDFs back as a grid of digits, so the sheet is checked cell by cell.
class DrukujOpcje : public GraTestowa {
 protected:
  // The board printer, as the program wires it.
  struct Drukarka : DrukarkaPlanszy {
    explicit Drukarka(DrukujOpcje& test) : test(test) {}
    // Prints the fixture's current game, so the sheet shows what Otworz put on the board.
    WynikDruku Drukuj(bool czysta, QWidget* o) override { return DrukujRodzaj(*test.gra, czysta, o); }
    DrukujOpcje& test;
  };

  TFrmDrukujOpcje& Okno() {
    // Each call builds a new dialog and destroys the previous one, which shows whether any choice
    // outlives a closing.
    okno = std::make_unique<TFrmDrukujOpcje>(rozmowa, drukarka, Obrazy);
    okno->show();
    return *okno;
  }
  // The names must match the dialog's object names.
  QRadioButton& Wybor(const char* nazwa) { return *okno->findChild<QRadioButton*>(nazwa); }
  PrzyciskObrazkowy& Przycisk(const char* nazwa) { return *okno->findChild<PrzyciskObrazkowy*>(nazwa); }
  QString Plik() { return QString::fromStdString((folder.Sciezka() / "druk.pdf").string()); }

  // Board 0 of the kind with its first ile empty cells filled.
  void Otworz(int rodzaj, int ile) {
    Wybierz(rodzaj);
    ASSERT_TRUE(gra->OtworzNowaGre(0));
    const Warstwa<int> r = Rozwiazanie();
    // ile counts down over the empty cells: Otworz(1, 0) fills none, and larger values fill the
    // first ile cells, in PustePola order, with their solution digits.
    for (const Pole p : PustePola())
      if (ile-- > 0) {
        gra->Zaznacz(p);
        gra->WpiszWartosc(r[p.x][p.y]);
      }
  }

  // The digits on the sheet's grid of the kind: (value, bold) by cell.
  std::map<std::pair<int, int>, std::pair<int, bool>> Siatka(const std::vector<NapisPdf>& napisy) {
    // Cell side in millimetres for each layout, indexed by UkladRodzaju.
    const double boki[] = {20, 12, 8.5};
    const double bok = boki[UkladRodzaju(stan().Rodzaj)];
    std::map<std::pair<int, int>, std::pair<int, bool>> s;
    for (const NapisPdf& n : napisy) {
      // Text centres are turned from PDF points into millimetres and shifted by (15, 26), so the
      // grid's top left corner becomes 0; text outside 0 to 180 mm, such as the title, is dropped.
      // Example: a centre at (40, 31) mm with side 20 becomes (25, 5), which is cell (2, 1).
      const QPointF mm = n.ramka.center() * MmNaPunkt - QPointF(15, 26);
      if (mm.x() < 0 || mm.y() < 0 || mm.x() > 180 || mm.y() > 180) continue;
      s[{static_cast<int>(mm.x() / bok) + 1, static_cast<int>(mm.y() / bok) + 1}] = {n.tekst.toInt(), n.gruba};
    }
    return s;
  }

  // What the board shows as the sheet should: the clues bold, the rest
  // regular unless clean.
  std::map<std::pair<int, int>, std::pair<int, bool>> Oczekiwane(bool czysta) {
    std::map<std::pair<int, int>, std::pair<int, bool>> s;
    for (int x = 0; x < Bok; ++x)
      for (int y = 0; y < Bok; ++y) {
        // Givens are printed bold whatever the choice; played digits appear, in regular weight,
        // only on the filled sheet. Keys are 1-based to match Siatka.
        const bool stala = model().Stale[x][y] > 0;
        if (stala || (!czysta && model().Plansza[x][y] > 0)) s[{x + 1, y + 1}] = {model().Plansza[x][y], stala};
      }
    return s;
  }

  // Declared before okno, so it is destroyed after the dialog it was given to.
  Drukarka drukarka{*this};
  std::unique_ptr<TFrmDrukujOpcje> okno;
};

TEST_F(DrukujOpcje, LookAndPlaces) {
  Otworz(1, 0);
  TFrmDrukujOpcje& o = Okno();
  EXPECT_EQ(o.size(), QSize(416, 178));
  EXPECT_TRUE(o.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(o.isModal());
  const struct {
    const char* nazwa;
    const char* napis;
    QPoint miejsce;
    bool zaznaczony;
  } wybory[] = {{"rbPusta", "Oryginalna plansza", {111, 43}, true}, {"rbWypelniona", "Wypełniona plansza", {112, 78}, false}};
  for (const auto& w : wybory) {
    QRadioButton& r = Wybor(w.nazwa);
    EXPECT_EQ(r.text(), QString::fromUtf8(w.napis));
    EXPECT_EQ(r.pos(), w.miejsce);
    EXPECT_EQ(r.isChecked(), w.zaznaczony);
    EXPECT_EQ(QFontInfo(r.font()).family(), "Liberation Sans");
    EXPECT_EQ(r.font().pixelSize(), 19);
  }
  EXPECT_EQ(Przycisk("pnlDrukuj").geometry(), QRect(15, 127, 184, 35));
  EXPECT_EQ(Przycisk("btnWyjdz").geometry(), QRect(214, 127, 184, 35));
  SprawdzPodswietlenie(Przycisk("pnlDrukuj"), Obrazy + "/drukuj_drukuj.png", 35);
  SprawdzPodswietlenie(Przycisk("btnWyjdz"), Obrazy + "/drukuj_wyjdz.png", 35);
  // Nothing is remembered: the next opening offers the clean puzzle again.
  QTest::mouseClick(&Wybor("rbWypelniona"), Qt::LeftButton);
  EXPECT_TRUE(Wybor("rbWypelniona").isChecked());
  EXPECT_FALSE(Wybor("rbPusta").isChecked());
  Okno();
  EXPECT_TRUE(Wybor("rbPusta").isChecked());
}

TEST_F(DrukujOpcje, TheTopStripDragsTheWindow) {
  Otworz(1, 0);
  TFrmDrukujOpcje& o = Okno();
  // A press in the top strip moves the window by the whole drag; a press at y 60, below the strip,
  // leaves the window where it was.
  EXPECT_EQ(Przeciagnij(o, QPoint(300, 10), QPoint(-40, 25)), QPoint(-40, 25));
  EXPECT_EQ(Przeciagnij(o, QPoint(300, 60), QPoint(30, 30)), QPoint(0, 0));
}

TEST_F(DrukujOpcje, EscTheAKeyAndTheLeaveButtonCloseWithoutPrinting) {
  Otworz(1, 5);
  const Klawisz a{"a", Qt::Key_A, "a"}, A{"A", Qt::Key_A, "A", Qt::ShiftModifier};
  for (const Klawisz* k : {&Esc, &a, &A, static_cast<const Klawisz*>(nullptr)}) {
    // The null entry stands for a click on btnWyjdz; each way must close with Rejected and never
    // show the system print dialog.
    SCOPED_TRACE(k ? k->nazwa : "btnWyjdz");
    // The handler rejects, so a print dialog shown by mistake prints nothing, and only Pokazane
    // reveals it.
    ObslugaOknaDruku druk([](QPrintDialog& d) { d.reject(); });
    TFrmDrukujOpcje& o = Okno();
    if (k)
      Nacisnij(o, *k);
    else
      QTest::mouseClick(&Przycisk("btnWyjdz"), Qt::LeftButton);
    EXPECT_FALSE(o.isVisible());
    EXPECT_EQ(o.result(), QDialog::Rejected);
    EXPECT_EQ(druk.Pokazane(), 0);
  }
  EXPECT_TRUE(rozmowa.komunikaty.empty());
}

// Opening the dialog and pressing Enter at once prints the clean puzzle.
TEST_F(DrukujOpcje, EnterAtOncePrintsTheCleanPuzzle) {
  Otworz(1, 10);
  for (const Klawisz& k : {Enter, EnterNum}) {
    SCOPED_TRACE(k.nazwa);
    // The PDF from the earlier round is removed so it cannot pass this round's check.
    QFile::remove(Plik());
    ObslugaOknaDruku druk([&](QPrintDialog& d) { DrukujDoPliku(d, Plik()); });
    TFrmDrukujOpcje& o = Okno();
    Nacisnij(o, k);
    EXPECT_EQ(druk.Pokazane(), 1);
    EXPECT_FALSE(o.isVisible());
    // Enter with the default choice gives the clean sheet: givens only, none of the 10 typed
    // digits.
    EXPECT_EQ(Siatka(CzytajPdf(Plik())), Oczekiwane(true));
  }
  EXPECT_TRUE(rozmowa.komunikaty.empty());
}

TEST_F(DrukujOpcje, TheFilledSamuraiOnItsTemplateWithItsTitle) {
  Otworz(9, 40);
  ObslugaOknaDruku druk([&](QPrintDialog& d) { DrukujDoPliku(d, Plik()); });
  TFrmDrukujOpcje& o = Okno();
  QTest::mouseClick(&Wybor("rbWypelniona"), Qt::LeftButton);
  QTest::mouseClick(&Przycisk("pnlDrukuj"), Qt::LeftButton);
  EXPECT_EQ(druk.Pokazane(), 1);
  EXPECT_FALSE(o.isVisible());
  const auto napisy = CzytajPdf(Plik());
  const auto oczekiwane = Oczekiwane(false);
  EXPECT_EQ(Siatka(napisy), oczekiwane);
  // More than the 40 typed digits, because the givens are printed too.
  EXPECT_GT(oczekiwane.size(), 40u);
  std::vector<QString> slowa;
  for (const NapisPdf& n : napisy) slowa.push_back(n.tekst);
  EXPECT_NE(std::find(slowa.begin(), slowa.end(), "SAMURAI"), slowa.end());
}

TEST_F(DrukujOpcje, CancellingThePrintDialogPrintsNothingAndSaysNothing) {
  Otworz(7, 10);
  ObslugaOknaDruku druk([&](QPrintDialog& d) {
    // A file name is set before the rejection, so the missing file shows that nothing was printed
    // even though a target was chosen.
    d.findChild<QLineEdit*>("filename")->setText(Plik());
    d.reject();
  });
  TFrmDrukujOpcje& o = Okno();
  Nacisnij(o, Enter);
  EXPECT_EQ(druk.Pokazane(), 1);
  EXPECT_FALSE(o.isVisible());
  EXPECT_FALSE(QFile::exists(Plik()));
  EXPECT_TRUE(rozmowa.komunikaty.empty());
}

// A print that fails is told once the dialog has closed.
TEST_F(DrukujOpcje, AFailedPrintIsTold) {
  Otworz(10, 10);
  // The folder "brak" is never created, so writing the PDF there fails.
  const QString plik = QString::fromStdString((folder.Sciezka() / "brak" / "druk.pdf").string());
  ObslugaOknaDruku druk([&](QPrintDialog& d) { DrukujDoPliku(d, plik); });
  TFrmDrukujOpcje& o = Okno();
  // At the moment the failure message is shown, checks that the dialog is already hidden.
  rozmowa.wPudelku = [&](const RozmowaNagrywajaca::Komunikat&) { EXPECT_FALSE(o.isVisible()); };
  Nacisnij(o, Enter);
  EXPECT_FALSE(QFile::exists(plik));
  EXPECT_EQ(rozmowa.komunikaty,
            std::vector<RozmowaNagrywajaca::Komunikat>({{std::string(teksty::DrukNieudany), ZnakBlad}}));
}

}  // namespace
}  // namespace tarsel
