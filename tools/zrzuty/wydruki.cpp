#include "wydruki.h"

#include <QPdfWriter>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "printing/drukuj_plansze.h"
#include "printing/rysuj_raport.h"
#include "scena.h"

namespace tarsel::zrzuty {

namespace fs = std::filesystem;

namespace {

// The sheet of the board being played as a PDF file.
void ZapiszWydruk(Gra& gra, bool czysta, const fs::path& plik) {
  TDrukujPlansze druk(gra);
  if (!PrzygotujRodzaj(druk, gra.stan().Rodzaj, czysta)) throw std::runtime_error("no sheet for the kind");
  QPdfWriter pdf(QString::fromStdString(plik.string()));
  pdf.setTitle(QStringLiteral("Tarsel SUDOKU"));
  if (!DrukujRaport(druk.FPrepRaport(), pdf)) throw std::runtime_error("cannot write " + plik.string());
  std::printf("%s\n", plik.string().c_str());
}

}  // namespace

// Board 0 of every kind with some entries, printed filled; kind 1 also clean.
void Wydruki(const fs::path& gra, const ZestawObrazow& obrazy, const fs::path& wyjscie) {
  for (int rodzaj = 1; rodzaj <= LiczbaRodzajow; ++rodzaj) {
    Scena s(gra, obrazy);
    s.Otworz(rodzaj, 0, rodzaj >= 7 ? 60 : 25);
    ZapiszWydruk(s.gra(), false, wyjscie / ("wydruk-" + std::to_string(rodzaj) + ".pdf"));
    if (rodzaj == 1) ZapiszWydruk(s.gra(), true, wyjscie / "wydruk-1-czysta.pdf");
  }
}

}  // namespace tarsel::zrzuty
