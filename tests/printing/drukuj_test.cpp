// Drukuj: the system print dialog, preset to the template's A4 portrait and
// one copy; its PDF output gives the same sheet as a PDF writer; cancelling
// prints nothing; an output that cannot be written is a failed print.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <filesystem>

#include "drukowanie.h"
#include "okno_druku.h"

namespace tarsel::testy {
namespace {

class Drukuj : public Drukowanie {
 protected:
  Drukuj() { OtworzRodzaj(9); }
  QString Plik(const char* nazwa) { return QString::fromStdString((folder.Sciezka() / nazwa).string()); }
};

TEST_F(Drukuj, TheDialogOffersA4PortraitOneCopy) {
  TDrukujPlansze d(*gra);
  d.PrzygotujSudokuTrio("SUDOKU SAMURAI", false);
  ObslugaOknaDruku okno([](QPrintDialog& p) {
    const QPrinter& drukarka = *p.printer();
    EXPECT_EQ(drukarka.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(drukarka.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(drukarka.copyCount(), 1);
    EXPECT_TRUE(drukarka.fullPage());
    p.reject();
  });
  EXPECT_EQ(d.Drukuj(), WynikDruku::Anulowana);
  EXPECT_EQ(okno.Pokazane(), 1);
}

TEST_F(Drukuj, CancellingPrintsNothing) {
  TDrukujPlansze d(*gra);
  d.PrzygotujSudokuTrio("SUDOKU SAMURAI", true);
  const QString plik = Plik("anulowany.pdf");
  ObslugaOknaDruku okno([&](QPrintDialog& p) {
    p.findChild<QLineEdit*>("filename")->setText(plik);
    p.reject();
  });
  EXPECT_EQ(d.Drukuj(), WynikDruku::Anulowana);
  EXPECT_EQ(okno.Pokazane(), 1);
  EXPECT_FALSE(QFile::exists(plik));
}

// The same words in the same places, through the printer's PDF output as
// through the PDF writer.
TEST_F(Drukuj, ThePrintDialogsPdfIsTheSheet) {
  WpiszRozwiazanie(30);
  TDrukujPlansze d(*gra);
  d.PrzygotujSudokuTrio("SUDOKU SAMURAI", false);
  const QString plik = Plik("wydruk.pdf");
  ObslugaOknaDruku okno([&](QPrintDialog& p) { DrukujDoPliku(p, plik); });
  ASSERT_EQ(d.Drukuj(), WynikDruku::Wydrukowana);
  const auto wydruk = CzytajPdf(plik);
  const auto wzor = Pdf(d.FPrepRaport());
  ASSERT_EQ(wydruk.size(), wzor.size());
  ASSERT_GT(wydruk.size(), 100u);
  for (std::size_t i = 0; i < wzor.size(); ++i) {
    EXPECT_EQ(wydruk[i].tekst, wzor[i].tekst) << i;
    EXPECT_NEAR(wydruk[i].ramka.left(), wzor[i].ramka.left(), 0.3) << wzor[i].tekst.toStdString();
    EXPECT_NEAR(wydruk[i].ramka.top(), wzor[i].ramka.top(), 0.3) << wzor[i].tekst.toStdString();
    EXPECT_EQ(wydruk[i].punkty, wzor[i].punkty) << wzor[i].tekst.toStdString();
    EXPECT_EQ(wydruk[i].gruba, wzor[i].gruba) << wzor[i].tekst.toStdString();
  }
}

TEST_F(Drukuj, AnOutputThatCannotBeWrittenFails) {
  TDrukujPlansze d(*gra);
  d.PrzygotujSudokuTrio("SUDOKU SAMURAI", true);
  const QString plik = Plik("brak/wydruk.pdf");
  ObslugaOknaDruku okno([&](QPrintDialog& p) { DrukujDoPliku(p, plik); });
  EXPECT_EQ(d.Drukuj(), WynikDruku::Nieudana);
  EXPECT_FALSE(QFile::exists(plik));
}

}  // namespace
}  // namespace tarsel::testy
