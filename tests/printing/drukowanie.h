// A game on the fixture board files whose board is printed: opened, partly
// filled with its solution, its sheet prepared, written as a PDF and read
// back or painted into an image.
#pragma once

#include <QPdfWriter>
#include <QString>
#include <map>
#include <utility>
#include <vector>

#include "arkusz.h"
#include "gra_testowa.h"
#include "odczyt_pdf.h"
#include "printing/drukuj_plansze.h"
#include "printing/rysuj_raport.h"

namespace tarsel::testy {

class Drukowanie : public GraTestowa {
 protected:
  void OtworzRodzaj(int rodzaj, int trudnosc = 0, int nr = 0) {
    Wybierz(rodzaj, trudnosc);
    ASSERT_TRUE(gra->OtworzNowaGre(nr));
  }

  // The first ile empty cells (all for -1) in board order take their
  // solution.
  void WpiszRozwiazanie(int ile = -1) {
    const Warstwa<int> r = Rozwiazanie();
    const std::vector<Pole> puste = PustePola();
    for (std::size_t i = 0; i < puste.size() && (ile < 0 || static_cast<int>(i) < ile); ++i)
      Wpisz(puste[i], r[puste[i].x][puste[i].y]);
  }

  Raport Przygotuj(bool czysta) {
    TDrukujPlansze d(*gra);
    EXPECT_TRUE(PrzygotujRodzaj(d, stan().Rodzaj, czysta));
    return d.FPrepRaport();
  }

  // The page as a PDF file, read back.
  std::vector<NapisPdf> Pdf(const Raport& r) {
    const QString plik = QString::fromStdString((folder.Sciezka() / "arkusz.pdf").string());
    {
      QPdfWriter pdf(plik);
      EXPECT_TRUE(DrukujRaport(r, pdf));
    }
    return CzytajPdf(plik);
  }

  // The words on cells of the grid, by (a, b).
  static std::map<std::pair<int, int>, NapisPdf> WPolach(const std::vector<NapisPdf>& napisy, SiatkaArkusza s) {
    std::map<std::pair<int, int>, NapisPdf> w;
    for (const NapisPdf& n : napisy) {
      const QPointF mm = n.ramka.center() * MmNaPunkt - PoczatekSiatki;
      const int a = static_cast<int>(std::floor(mm.x() / s.bok)) + 1;
      const int b = static_cast<int>(std::floor(mm.y() / s.bok)) + 1;
      if (a >= 1 && a <= s.pol && b >= 1 && b <= s.pol) {
        EXPECT_TRUE(w.emplace(std::pair(a, b), n).second) << "two words on cell " << a << ", " << b;
      }
    }
    return w;
  }
};

}  // namespace tarsel::testy
