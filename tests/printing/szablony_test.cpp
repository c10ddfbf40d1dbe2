// The three templates as the resources hold them, against the sheet's
// tables: page, bands, the cell and box memos of each grid, the frame, the
// identity lines and the summary strip.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <string>
#include <vector>

#include "printing/raport.h"

namespace tarsel {
namespace {

// The expected layout of one template. The cell counts follow from the grids: DOUBLE's two 9 x 9
// grids share cells 7 to 9 both ways, giving 81 + 81 - 9 = 153 cells and 9 + 9 - 1 = 17 boxes.
// TRIO prints all 21 x 21 = 441 cells and 7 x 7 = 49 boxes.
struct Szablon {
  const char* nazwa;
  int pol;                  // cells a side
  double bok;               // cell side
  double znak;              // cell character height
  std::vector<int> siatki;  // top-left cells (a = b) of the 9 x 9 grids with memos; empty: every cell
  int bloki;                // boxes a side
  bool numerowaneBloki;     // Memo17.. rather than rMMNN
  int komorek, blokow;
  bool ramka;  // Memo7
};

// Cells start 5 mm into the board. The grids measure 9 x 20 = 180, 15 x 12 = 180 and 21 x 8.5 =
// 178.5 mm, each within the 190 mm frame.
const Szablon Szablony[] = {
    {"SUDOKU_STANDARD", 9, 20, 43, {}, 3, true, 81, 9, true},
    {"SUDOKU_DOUBLE", 15, 12, 32, {1, 7}, 5, false, 153, 17, true},
    {"SUDOKU_TRIO", 21, 8.5, 27, {}, 7, false, 441, 49, false},
};

// gtest picks up this overload, so a failing parameter prints as its template name.
void PrintTo(const Szablon& s, std::ostream* os) { *os << s.nazwa; }

std::string Nazwa(char p, int a, int b) {
  char t[32];
  // A letter followed by two two-digit numbers: 'p', 3, 12 gives p0312.
  std::snprintf(t, sizeof t, "%c%02d%02d", p, a, b);
  return t;
}

// Each grid is 9 cells square, with its top-left corner on the diagonal at (g, g). In DOUBLE,
// whose grids span 1 to 9 and 7 to 15, cell (10, 3) is in neither grid.
bool WSiatkach(const Szablon& s, int a, int b) {
  if (s.siatki.empty()) return true;
  for (int g : s.siatki)
    if (a >= g && a < g + 9 && b >= g && b < g + 9) return true;
  return false;
}

int Liczba(const Pasmo& p, const char* wzor) {
  const QRegularExpression re(QString::fromLatin1(wzor));
  int n = 0;
  // A match adds 1 and a miss adds 0.
  for (const Memo& m : p.memo) n += re.match(QString::fromStdString(m.nazwa)).hasMatch();
  return n;
}

class Szablony_ : public ::testing::TestWithParam<Szablon> {
 protected:
  // The template is loaded for each test from the resource named by the parameter. Index 1 of
  // pasma is cBoard, as PageAndBands checks.
  Raport r = Raport::ZZasobu(QString::fromLatin1(GetParam().nazwa));
  const Pasmo& Plansza() { return r.strona().pasma.at(1); }
};

TEST_P(Szablony_, PageAndBands) {
  const Strona& s = r.strona();
  EXPECT_EQ(r.Nazwa(), GetParam().nazwa);
  EXPECT_EQ(s.nazwa, "Page1");
  EXPECT_EQ(s.papier, 9);
  EXPECT_EQ(s.szerokosc, 210);
  EXPECT_EQ(s.wysokosc, 297);
  // 210 mm less two 10 mm margins leaves the 190 mm band width.
  EXPECT_EQ(std::vector<double>({s.lewy, s.gorny, s.prawy, s.dolny}), std::vector<double>(4, 10));
  EXPECT_EQ(s.szerokoscPasm, 190);
  const struct {
    const char* nazwa;
    RodzajPasma rodzaj;
    const char* rodzic;
    double wysokosc;
  } pasma[] = {{"ReportTitle1", RodzajPasma::Tytul, "", 11},
               {"cBoard", RodzajPasma::Dziecko, "ReportTitle1", 192},
               {"cSumary", RodzajPasma::Dziecko, "cBoard", 14},
               {"PageFooter1", RodzajPasma::Stopka, "", 13}};
  ASSERT_EQ(s.pasma.size(), std::size(pasma));
  for (std::size_t i = 0; i < std::size(pasma); ++i) {
    EXPECT_EQ(s.pasma[i].nazwa, pasma[i].nazwa);
    EXPECT_EQ(s.pasma[i].rodzaj, pasma[i].rodzaj) << pasma[i].nazwa;
    EXPECT_EQ(s.pasma[i].rodzic, pasma[i].rodzic) << pasma[i].nazwa;
    EXPECT_EQ(s.pasma[i].wysokosc, pasma[i].wysokosc) << pasma[i].nazwa;
  }
  EXPECT_TRUE(s.pasma[3].memo.empty());
  const Memo* tytul = r.ZnajdzMemo("Memo2");
  ASSERT_NE(tytul, nullptr);
  EXPECT_EQ(&s.pasma[0].memo.at(0), tytul);
  EXPECT_EQ(std::vector<double>({tytul->x, tytul->y, tytul->szerokosc, tytul->wysokosc}),
            std::vector<double>({0, 0, 190, 11}));
  EXPECT_EQ(tytul->tekst, "Tarsel SUDOKU");
  EXPECT_EQ(tytul->czcionka, "Arial");
  EXPECT_TRUE(tytul->gruba);
  EXPECT_EQ(tytul->znak, 21);
  EXPECT_EQ(tytul->poziomo, Wyrownanie::Poczatek);
}

TEST_P(Szablony_, CellMemos) {
  const Szablon& t = GetParam();
  for (int a = 1; a <= t.pol; ++a)
    for (int b = 1; b <= t.pol; ++b) {
      const Memo* m = r.ZnajdzMemo(Nazwa('p', a, b));
      // A cell must exist exactly where a grid covers it; ASSERT stops the test at the first
      // mismatch.
      ASSERT_EQ(m != nullptr, WSiatkach(t, a, b)) << a << ", " << b;
      if (!m) continue;
      // a runs across and b runs down, so STANDARD cell (9, 1) sits at x 5 + 20 * 8 = 165, y 5.
      EXPECT_DOUBLE_EQ(m->x, 5 + t.bok * (a - 1)) << m->nazwa;
      EXPECT_DOUBLE_EQ(m->y, 5 + t.bok * (b - 1)) << m->nazwa;
      EXPECT_EQ(m->szerokosc, t.bok);
      EXPECT_EQ(m->wysokosc, t.bok);
      EXPECT_EQ(m->ramka, 1);
      EXPECT_EQ(m->czcionka, "Arial");
      EXPECT_TRUE(m->gruba);
      EXPECT_EQ(m->znak, t.znak);
      EXPECT_EQ(m->poziomo, Wyrownanie::Srodek);
      EXPECT_EQ(m->pionowo, Wyrownanie::Srodek);
      EXPECT_EQ(m->tekst, "9");
      EXPECT_FALSE(m->wypelnienie.isValid());
      EXPECT_TRUE(m->drukowany);
    }
  EXPECT_EQ(Liczba(Plansza(), "^p\\d{4}$"), t.komorek);
}

TEST_P(Szablony_, BoxMemos) {
  const Szablon& t = GetParam();
  const double bok = 3 * t.bok;
  int numer = 17, blokow = 0;
  for (int n = 1; n <= t.bloki; ++n)
    for (int m = 1; m <= t.bloki; ++m) {
      // Box (m, n) covers cells 3m - 2 to 3m across and 3n - 2 to 3n down, and it exists when both
      // its first and last cells are in grids. In DOUBLE, box (4, 2) covers 10 to 12 across, past
      // the first grid, and 4 to 6 down, before the second, so it is absent.
      const bool jest = WSiatkach(t, 3 * m - 2, 3 * n - 2) && WSiatkach(t, 3 * m, 3 * n);
      // Numbered names advance only for boxes that exist, row by row with n outer, from Memo17;
      // for STANDARD they end at Memo25.
      const std::string nazwa = t.numerowaneBloki ? "Memo" + std::to_string(numer) : Nazwa('r', m, n);
      const Memo* b = r.ZnajdzMemo(nazwa);
      ASSERT_EQ(b != nullptr, jest) << nazwa;
      if (!b) continue;
      ++numer;
      ++blokow;
      EXPECT_DOUBLE_EQ(b->x, 5 + bok * (m - 1)) << nazwa;
      EXPECT_DOUBLE_EQ(b->y, 5 + bok * (n - 1)) << nazwa;
      EXPECT_EQ(b->szerokosc, bok);
      EXPECT_EQ(b->wysokosc, bok);
      EXPECT_EQ(b->ramka, 2);
      EXPECT_TRUE(b->tekst.isEmpty());
      EXPECT_FALSE(b->wypelnienie.isValid());
    }
  EXPECT_EQ(blokow, t.blokow);
  EXPECT_EQ(Liczba(Plansza(), t.numerowaneBloki ? "^Memo(1[7-9]|2[0-5])$" : "^r\\d{4}$"), t.blokow);
  // Boxes after cells, so their heavy lines lie over the thin ones.
  const auto& memo = Plansza().memo;
  // ostatniaKomorka ends as the last memo whose name starts with p. pierwszyBlok ends as the first
  // memo whose frame is 2.
  std::size_t ostatniaKomorka = 0, pierwszyBlok = memo.size();
  for (std::size_t i = 0; i < memo.size(); ++i) {
    if (memo[i].nazwa[0] == 'p') ostatniaKomorka = i;
    if (memo[i].ramka == 2) pierwszyBlok = std::min(pierwszyBlok, i);
  }
  EXPECT_LT(ostatniaKomorka, pierwszyBlok);
}

TEST_P(Szablony_, FrameIdentityLinesAndStrip) {
  const Szablon& t = GetParam();
  // Every template except TRIO has the frame, and the frame is the first memo of the board band.
  const Memo* ramka = r.ZnajdzMemo("Memo7");
  ASSERT_EQ(ramka != nullptr, t.ramka);
  if (ramka) {
    EXPECT_EQ(std::vector<double>({ramka->x, ramka->y, ramka->szerokosc, ramka->wysokosc}),
              std::vector<double>({0, 0, 190, 190}));
    EXPECT_EQ(ramka->ramka, 1);
    EXPECT_TRUE(ramka->tekst.isEmpty());
    EXPECT_EQ(&Plansza().memo.front(), ramka);  // under everything
  }
  const bool trio = std::string(t.nazwa) == "SUDOKU_TRIO";
  // TRIO uses a character height of 15 where the others use 16, and it shifts several x and y
  // values slightly.
  const double gruba = trio ? 15 : 16;
  const struct {
    const char* nazwa;
    const char* pasmo;
    double x, y, szerokosc, wysokosc;
    bool autoRozmiar;
    double ramka;
    bool gruba;
    double znak;
    Wyrownanie poziomo, pionowo;
    const char* tekst;
  } memo[] = {
      {"Memo101", "cBoard", trio ? 4.0 : 5.0, 0, 0, 0, true, 0, true, gruba, Wyrownanie::Poczatek, Wyrownanie::Poczatek, "Tarsel"},
      {"Memo102", "cBoard", trio ? 124.0 : 125.0, 0, 60, 0, true, 0, true, gruba, Wyrownanie::Koniec, Wyrownanie::Poczatek, "www.tarsel-sudoku.pl"},
      {"Memo98", "cBoard", 5, trio ? 184.4 : 184.9, 0, 0, true, 0, true, gruba, Wyrownanie::Poczatek, Wyrownanie::Poczatek, "KALMERIA"},
      {"Memo99", "cBoard", 48, trio ? 184.8 : 185.3, 0, 0, true, 0, false, 13, Wyrownanie::Poczatek, Wyrownanie::Poczatek, "seria programów"},
      {"Memo100", "cBoard", 125, trio ? 184.2 : 184.7, 60, 0, true, 0, true, gruba, Wyrownanie::Koniec, Wyrownanie::Poczatek, "kalmeria.tarsel-sudoku.pl"},
      {"Memo1", "cSumary", 5, 0, 30, 5, false, 0, false, 13, Wyrownanie::Poczatek, Wyrownanie::Poczatek, "poziom"},
      {"poziom", "cSumary", 5, 5, 30, 9, false, 1, false, 16, Wyrownanie::Srodek, Wyrownanie::Srodek, ""},
      {"typ", "cSumary", 35, 0, 120, 14, false, 0, true, 21, Wyrownanie::Srodek, Wyrownanie::Srodek, ""},
      {"Memo6", "cSumary", 155, 0, 30, 5, false, 0, false, 13, Wyrownanie::Koniec, Wyrownanie::Poczatek, "nr planszy"},
      {"nrPlanszy", "cSumary", 155, 5, 30, 9, false, 1, false, 16, Wyrownanie::Srodek, Wyrownanie::Srodek, ""},
  };
  for (const auto& e : memo) {
    SCOPED_TRACE(e.nazwa);
    const Memo* m = r.ZnajdzMemo(e.nazwa);
    ASSERT_NE(m, nullptr);
    bool wPasmie = false;
    // Membership is checked by address: the memo must lie within that band's contiguous memo
    // array.
    for (const Pasmo& p : r.strona().pasma)
      if (p.nazwa == e.pasmo) wPasmie = m >= p.memo.data() && m < p.memo.data() + p.memo.size();
    EXPECT_TRUE(wPasmie);
    EXPECT_EQ(std::vector<double>({m->x, m->y, m->szerokosc, m->wysokosc}),
              std::vector<double>({e.x, e.y, e.szerokosc, e.wysokosc}));
    EXPECT_EQ(m->autoRozmiar, e.autoRozmiar);
    EXPECT_EQ(m->ramka, e.ramka);
    EXPECT_EQ(m->czcionka, "Arial");
    EXPECT_EQ(m->gruba, e.gruba);
    EXPECT_EQ(m->znak, e.znak);
    EXPECT_EQ(m->poziomo, e.poziomo);
    EXPECT_EQ(m->pionowo, e.pionowo);
    EXPECT_EQ(m->tekst, QString::fromUtf8(e.tekst));
  }
  // Nothing else on the board band and the strip.
  EXPECT_EQ(Plansza().memo.size(), static_cast<std::size_t>(t.komorek + t.blokow + t.ramka + 5));
  EXPECT_EQ(r.strona().pasma.at(2).memo.size(), 5u);
}

// Dropping the 7-character SUDOKU_ prefix names the cases STANDARD, DOUBLE and TRIO.
INSTANTIATE_TEST_SUITE_P(Trzy, Szablony_, ::testing::ValuesIn(Szablony),
                         [](const auto& i) { return std::string(i.param.nazwa).substr(7); });

}  // namespace
}  // namespace tarsel
