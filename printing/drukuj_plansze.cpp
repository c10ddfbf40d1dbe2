/*
 * Fills a printable page from a report template and the game being played, then prints it. Each
 * Przygotuj method loads its template through Szablon, which sets the header memos and blanks the
 * grid, then changes fills or visibility for its layout and calls Wypelnij to put in the digits;
 * the result replaces prep_. Drukuj paints prep_ to the printer chosen in the dialog.
 * PrzygotujRodzaj picks the template by the kind's layout number, and DrukujRodzaj chains
 * preparation and printing.
 */
#include "printing/drukuj_plansze.h"

#include <QPrintDialog>
#include <QPrinter>
#include <cstdio>

#include "board/rodzaje.h"
#include "printing/cieniowanie.h"
#include "printing/rysuj_raport.h"
#include "printing/siatki_trio.h"

namespace tarsel {

namespace {

std::string Nazwa(char przedrostek, int a, int b) {
  char t[32];
  // Cell memos are named by a prefix and two zero-padded numbers: 'p', 3, 12 gives "p0312".
  std::snprintf(t, sizeof t, "%c%02d%02d", przedrostek, a, b);
  return t;
}

// Copies by the explicit length, so views that are not null-terminated convert correctly.
QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

}  // namespace

TDrukujPlansze::TDrukujPlansze(Gra& gra, QWidget* rodzic) : gra_(gra), rodzic_(rodzic) {}

// The template with the header fields set and the grid cleared.
Raport TDrukujPlansze::Szablon(const char* nazwa, std::string_view tytul, int bok) const {
  // ZZasobu throws BladSzablonu when the resource is missing or malformed; nothing here catches
  // it.
  Raport r = Raport::ZZasobu(QString::fromLatin1(nazwa));
  const auto ustaw = [&r](const char* memo, const QString& tekst) {
    // Header memos missing from a template are skipped.
    if (Memo* m = r.ZnajdzMemo(memo)) m->tekst = tekst;
  };
  ustaw("typ", Q(tytul));
  ustaw("poziom", Q(NazwaTrudnosci(gra_.Trudnosc())));
  // The board number comes from the record of the current game's id.
  ustaw("nrPlanszy", QString::number(gra_.Wpis(gra_.stan().IDGry).NR_PLANSZY));
  for (int a = 1; a <= bok; ++a)
    for (int b = 1; b <= bok; ++b)
      if (Memo* m = r.ZnajdzMemo(Nazwa('p', a, b))) {
        m->tekst.clear();
        // White replaces any fill the template set, so only shading applied afterwards colours a
        // cell.
        m->wypelnienie = Qt::white;
      }
  return r;
}

// The clues bold at the larger size, the other values (filled
// sheet only) regular at the smaller; positions without a memo skipped.
void TDrukujPlansze::Wypelnij(Raport& r, int bok, bool czysta, int gruba, int zwykla) const {
  const Model& model = gra_.model();
  for (int a = 1; a <= bok; ++a)
    for (int b = 1; b <= bok; ++b) {
      Memo* m = r.ZnajdzMemo(Nazwa('p', a, b));
      if (!m) continue;
      // The model is indexed with the same a and b as the memo name, from 1 in names and from 0 in
      // the arrays.
      const int wartosc = model.Plansza[a - 1][b - 1];
      const bool stala = model.Stale[a - 1][b - 1] > 0;
      // A clean sheet skips every cell that is not a clue; a filled sheet skips only non-clue
      // cells holding 0 or less.
      if (!stala && (czysta || wartosc <= 0)) continue;
      m->tekst = QString::number(wartosc);
      m->gruba = stala;
      // UstawPunkty turns points into 96-dpi pixels: 32 pt becomes about 42.7.
      m->UstawPunkty(stala ? gruba : zwykla);
    }
}

void TDrukujPlansze::PrzygotujSudokuStandard(std::string_view rodzaj, bool czysta) {
  Raport r = Szablon("SUDOKU_STANDARD", rodzaj, 9);
  // Kinds without a table keep the white fill from Szablon. The loop takes character a of row b
  // for memo p a b, matching the table's column-then-row reading.
  if (const TablicaCieni* cienie = Cieniowanie(rodzaj))
    for (int b = 1; b <= 9; ++b)
      for (int a = 1; a <= 9; ++a)
        if (Memo* m = r.ZnajdzMemo(Nazwa('p', a, b))) m->wypelnienie = KolorCienia((*cienie)[b - 1][a - 1]);
  Wypelnij(r, 9, czysta, 32, 24);
  prep_ = std::move(r);
}

void TDrukujPlansze::PrzygotujSudokuDouble(bool czysta) {
  Raport r = Szablon("SUDOKU_DOUBLE", "SUDOKU DOUBLE", 15);
  Wypelnij(r, 15, czysta, 24, 20);
  prep_ = std::move(r);
}

void TDrukujPlansze::PrzygotujSudokuTrio(std::string_view rodzaj, bool czysta) {
  Raport r = Szablon("SUDOKU_TRIO", rodzaj, 21);
  const auto siatki = SiatkiTrio(rodzaj);
  for (int a = 1; a <= 21; ++a)
    for (int b = 1; b <= 21; ++b)
      if (Memo* m = r.ZnajdzMemo(Nazwa('p', a, b))) m->drukowany = PoleWSiatkach(siatki, a, b);
  for (int m = 1; m <= 7; ++m)
    for (int n = 1; n <= 7; ++n)
      if (Memo* blok = r.ZnajdzMemo(Nazwa('r', m, n))) blok->drukowany = BlokWSiatkach(siatki, m, n);
  Wypelnij(r, 21, czysta, 20, 16);
  prep_ = std::move(r);
}

WynikDruku TDrukujPlansze::Drukuj() {
  QPrinter drukarka(QPrinter::HighResolution);
  drukarka.setPageLayout(UkladPapieru(prep_.strona()));
  drukarka.setFullPage(true);
  drukarka.setCopyCount(1);
  drukarka.setDocName(QStringLiteral("Tarsel SUDOKU"));
  QPrintDialog okno(&drukarka, rodzic_);
  // Cancelling leaves prep_ as it was, so it can still be printed later.
  if (okno.exec() != QDialog::Accepted) return WynikDruku::Anulowana;
  // The page is laid out from the paper's corner, whatever the dialog set.
  drukarka.setFullPage(true);
  // MalujStrone gives false when the painter cannot begin on the printer or fails to end.
  return MalujStrone(prep_, drukarka) ? WynikDruku::Wydrukowana : WynikDruku::Nieudana;
}

std::string TytulRodzaju(int rodzaj) {
  const std::string_view nazwa = NazwaRodzaju(rodzaj);
  // An empty name gives an empty title, which PrzygotujRodzaj treats as having no sheet.
  return nazwa.empty() ? std::string() : "SUDOKU " + std::string(nazwa);
}

WynikDruku DrukujRodzaj(Gra& gra, bool czysta, QWidget* rodzic) {
  TDrukujPlansze d(gra, rodzic);
  // When the kind has no sheet the dialog never opens and the result reads as cancelled.
  return PrzygotujRodzaj(d, gra.stan().Rodzaj, czysta) ? d.Drukuj() : WynikDruku::Anulowana;
}

bool PrzygotujRodzaj(TDrukujPlansze& d, int rodzaj, bool czysta) {
  const std::string tytul = TytulRodzaju(rodzaj);
  if (tytul.empty()) return false;
  // Layout 0 uses the 9 x 9 template, with the title as both text and shading key; 1 the 15 x 15
  // template with its fixed title; 2 the 21 x 21 template, where the title also picks the grids.
  switch (UkladRodzaju(rodzaj)) {
    case 0:
      d.PrzygotujSudokuStandard(tytul, czysta);
      return true;
    case 1:
      d.PrzygotujSudokuDouble(czysta);
      return true;
    case 2:
      d.PrzygotujSudokuTrio(tytul, czysta);
      return true;
    default:
      return false;
  }
}

}  // namespace tarsel
