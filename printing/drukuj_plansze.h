// TDrukujPlansze, the board printer: prepares the sheet of the board being
// played on one of the three templates, clean (the clues only) or filled
// (every value the board holds), and prints it through the system's print
// dialog. The clues print bold and larger, other values regular and
// smaller; the sheet always shows digits and never the pencil notes.
#pragma once

#include <string>
#include <string_view>

#include "game/gra.h"
#include "game/teksty.h"
#include "game/wynik_druku.h"
#include "printing/raport.h"

class QWidget;

namespace tarsel {

class TDrukujPlansze {
 public:
  // rodzic: the owner of the print dialog.
  explicit TDrukujPlansze(Gra& gra, QWidget* rodzic = nullptr);

  // rodzaj: the title of kinds 1 to 6 ("SUDOKU X" ...), both the text of
  // the title memo and the choice of the shading.
  void PrzygotujSudokuStandard(std::string_view rodzaj, bool czysta);
  void PrzygotujSudokuDouble(bool czysta);
  // rodzaj: "SUDOKU TRIO", "SUDOKU SAMURAI" or "SUDOKU SOHEI", which also
  // chooses the grids printed.
  void PrzygotujSudokuTrio(std::string_view rodzaj, bool czysta);

  // Shows the print dialog (the template's A4 portrait, one copy) and prints
  // the prepared page. Cancelling prints nothing.
  WynikDruku Drukuj();

  // The last prepared page.
  const Raport& FPrepRaport() const { return prep_; }

 private:
  Raport Szablon(const char* nazwa, std::string_view tytul, int bok) const;
  void Wypelnij(Raport& r, int bok, bool czysta, int gruba, int zwykla) const;

  Gra& gra_;
  QWidget* rodzic_;
  Raport prep_;
};

// "SUDOKU " and the kind's name; empty for no kind.
std::string TytulRodzaju(int rodzaj);

// Prepares the sheet of kind rodzaj (1 to 10) by its template; false, with
// nothing prepared, for any other number.
bool PrzygotujRodzaj(TDrukujPlansze& d, int rodzaj, bool czysta);

// The sheet of the kind being played, clean or filled, through the print
// dialog owned by rodzic; cancelled when the kind has no sheet.
WynikDruku DrukujRodzaj(Gra& gra, bool czysta, QWidget* rodzic);

}  // namespace tarsel
