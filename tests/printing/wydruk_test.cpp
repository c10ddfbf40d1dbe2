// The printed sheet of the board being played: what it says (PDFs written
// with QPdfWriter and read back) and where its lines and fills lie (the page
// painted at 254 dpi, ten pixels a millimetre, against the templates'
// geometry and the board's own shape).
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "board/rodzaje.h"
#include "drukowanie.h"

namespace tarsel::testy {
namespace {

using Wydruk = Drukowanie;

bool Zywe(const Model& m, int a, int b) { return a >= 1 && a <= Bok && b >= 1 && b <= Bok && m.Zywe(a - 1, b - 1); }

bool Ciemny(const QImage& o, int x, int y) { return qGray(o.pixel(x, y)) < 64; }
bool Bialy(const QImage& o, int x, int y) { return o.pixel(x, y) == QColor(Qt::white).rgb(); }

// The clean sheet shows the clues alone, bold and larger; the filled one
// adds the player's values, regular and smaller; an empty cell, notes and
// the chosen screen symbols never print.
TEST_F(Wydruk, CleanShowsTheCluesFilledAddsTheEntries) {
  const struct {
    int rodzaj;
    int gruba, zwykla;  // points
  } przypadki[] = {{1, 32, 24}, {7, 24, 20}, {9, 20, 16}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    OtworzRodzaj(p.rodzaj);
    WpiszRozwiazanie(12);
    const Pole zNotatkami = PustePola().at(0);
    gra->Zaznacz(zNotatkami);
    gra->PrzelaczNotatke(4);
    gra->PrzelaczNotatke(7);
    gra->Gracz().rodz_znakow = 1;  // letters on the screen
    const SiatkaArkusza s = SiatkaUkladu(UkladRodzaju(p.rodzaj));
    int stalych = 0, wpisanych = 0;
    for (const bool czysta : {true, false}) {
      SCOPED_TRACE(czysta ? "clean" : "filled");
      const auto napisy = WPolach(Pdf(Przygotuj(czysta)), s);
      std::size_t oczekiwanych = 0;
      for (int a = 1; a <= s.pol; ++a)
        for (int b = 1; b <= s.pol; ++b) {
          const int v = model().Plansza[a - 1][b - 1];
          const bool stala = model().Stale[a - 1][b - 1] > 0;
          const auto it = napisy.find({a, b});
          if (!stala && (czysta || v == 0)) {
            EXPECT_EQ(it, napisy.end()) << a << ", " << b << " shows " << it->second.tekst.toStdString();
            continue;
          }
          ++oczekiwanych;
          stalych += stala && czysta;
          wpisanych += !stala;
          ASSERT_NE(it, napisy.end()) << a << ", " << b;
          EXPECT_EQ(it->second.tekst, QString::number(v)) << a << ", " << b;
          EXPECT_EQ(it->second.gruba, stala) << a << ", " << b;
          EXPECT_EQ(it->second.punkty, stala ? p.gruba : p.zwykla) << a << ", " << b;
        }
      EXPECT_EQ(napisy.size(), oczekiwanych);
      EXPECT_EQ(napisy.count({zNotatkami.x + 1, zNotatkami.y + 1}), 0u);
    }
    EXPECT_GT(stalych, 17);
    EXPECT_EQ(wpisanych, 12);
  }
}

TEST_F(Wydruk, AFullDoubleFillsItsCells) {
  OtworzRodzaj(7);
  WpiszRozwiazanie();
  const auto napisy = WPolach(Pdf(Przygotuj(false)), SiatkaUkladu(1));
  EXPECT_EQ(napisy.size(), 153u);
  for (const auto& [pole, napis] : napisy) {
    EXPECT_TRUE(Zywe(model(), pole.first, pole.second)) << pole.first << ", " << pole.second;
    EXPECT_EQ(napis.tekst, QString::number(model().Plansza[pole.first - 1][pole.second - 1]));
  }
}

// The strip under the board: "poziom" over the difficulty, the kind's title,
// "nr planszy" over the board's number (the fixture numbers the boards of
// difficulty d as 100 d + 1, 100 d + 2).
TEST_F(Wydruk, TheStripShowsDifficultyKindAndNumber) {
  const struct {
    int trudnosc, nr;
    const char* poziom;
    const char* numer;
  } przypadki[] = {{0, 1, "ŁATWY", "2"}, {1, 0, "ŚREDNI", "101"}, {2, 1, "TRUDNY", "202"}};
  for (const auto& p : przypadki) {
    OtworzRodzaj(9, p.trudnosc, p.nr);
    std::vector<QString> pasek;
    for (const NapisPdf& n : Pdf(Przygotuj(true))) {
      const double y = n.ramka.center().y() * MmNaPunkt;
      if (y > GoraPaska && y < DolPaska) pasek.push_back(n.tekst);
    }
    const std::vector<QString> oczekiwane = {"poziom", QString::fromUtf8(p.poziom), "SUDOKU", "SAMURAI",
                                             "nr",     "planszy",                   QString::fromUtf8(p.numer)};
    EXPECT_EQ(std::multiset<QString>(pasek.begin(), pasek.end()),
              std::multiset<QString>(oczekiwane.begin(), oczekiwane.end()))
        << p.poziom;
  }
}

// Every cell square where the tables put it: a line on each edge that a
// printed cell has, heavy where the edge is a printed 3 x 3 box's; nothing
// on the edges of cells outside the kind's grids. Which cells print comes
// from the board's own shape.
TEST_F(Wydruk, CellsAndBoxesLieWhereTheTablesPutThem) {
  for (const int rodzaj : {1, 7, 8, 9, 10}) {
    SCOPED_TRACE(rodzaj);
    OtworzRodzaj(rodzaj);
    const QImage o = Obraz(Przygotuj(true));
    const SiatkaArkusza s = SiatkaUkladu(UkladRodzaju(rodzaj));
    const Model& m = model();
    const auto blok = [&](int a, int b) {  // the box of cell (a, b) prints
      const int a0 = (a - 1) / 3 * 3 + 1, b0 = (b - 1) / 3 * 3 + 1;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          if (a < 1 || b < 1 || a > s.pol || b > s.pol || !Zywe(m, a0 + i, b0 + j)) return false;
      return true;
    };
    int linii = 0, grubych = 0;
    // Edge between cells (a - 1, b) and (a, b) (pionowa) or (a, b - 1) and (a, b).
    // k counts the cells across the edges, w along them.
    for (const bool pionowa : {true, false})
      for (int k = 1; k <= s.pol + 1; ++k)
        for (int w = 1; w <= s.pol; ++w) {
          const auto pole = [&](int across) { return pionowa ? std::pair(across, w) : std::pair(w, across); };
          const auto [a1, b1] = pole(k - 1);
          const auto [a2, b2] = pole(k);
          const bool linia = Zywe(m, a1, b1) || Zywe(m, a2, b2);
          const bool gruba = (k - 1) % 3 == 0 && (blok(a1, b1) || blok(a2, b2));
          const QPointF rog = RogPola(s, pole(k).first, pole(k).second);
          const int wzdluz = Piks((pionowa ? rog.y() : rog.x()) + s.bok / 4);
          const int poprzek = Piks(pionowa ? rog.x() : rog.y());
          const auto ciemny = [&](int d) {
            return pionowa ? Ciemny(o, poprzek + d, wzdluz) : Ciemny(o, wzdluz, poprzek + d);
          };
          const auto bialy = [&](int d) {
            return pionowa ? Bialy(o, poprzek + d, wzdluz) : Bialy(o, wzdluz, poprzek + d);
          };
          SCOPED_TRACE(::testing::Message() << (pionowa ? "left" : "top") << " edge of " << pole(k).first << ", "
                                            << pole(k).second);
          // A thin line covers pixels -1 and 0 of its place, a heavy one -3 to 2.
          if (linia) {
            ++linii;
            grubych += gruba;
            EXPECT_TRUE(ciemny(-1) && ciemny(0));
            EXPECT_EQ(ciemny(-3) && ciemny(2), gruba);
            EXPECT_TRUE(bialy(-5) && bialy(4));
            if (!gruba) {
              EXPECT_TRUE(bialy(-2) && bialy(1));
            }
          } else {
            for (int d = -5; d <= 4; ++d) EXPECT_TRUE(bialy(d)) << d;
          }
        }
    EXPECT_GT(linii, 2 * 9 * 10 - 1);
    EXPECT_GT(grubych, 2 * 3 * 4 - 1);
  }
}

// SAMURAI leaves the four 3 x 6 strips between its corner grids empty, SOHEI
// its centre block and its corners: not a line there.
TEST_F(Wydruk, MultiGridKindsPrintNothingOutsideTheirGrids) {
  const struct {
    int rodzaj;
    int a1, b1, a2, b2;  // cells, inclusive
  } puste[] = {{9, 10, 1, 12, 6}, {9, 10, 16, 12, 21}, {9, 1, 10, 6, 12}, {9, 16, 10, 21, 12},
               {10, 10, 10, 12, 12}, {10, 1, 1, 6, 6}, {10, 16, 16, 21, 21}, {8, 1, 10, 6, 21}};
  const SiatkaArkusza s = SiatkaUkladu(2);
  for (const int rodzaj : {8, 9, 10}) {
    OtworzRodzaj(rodzaj);
    WpiszRozwiazanie();
    const QImage o = Obraz(Przygotuj(false));
    for (const auto& p : puste) {
      if (p.rodzaj != rodzaj) continue;
      // Inside the block's outline, clear of the lines of printed neighbours.
      const QPointF od = RogPola(s, p.a1, p.b1), ku = RogPola(s, p.a2 + 1, p.b2 + 1);
      int ciemnych = 0;
      for (int y = Piks(od.y()) + 3; y < Piks(ku.y()) - 4; ++y)
        for (int x = Piks(od.x()) + 3; x < Piks(ku.x()) - 4; ++x) ciemnych += !Bialy(o, x, y);
      EXPECT_EQ(ciemnych, 0) << "kind " << rodzaj << " cells " << p.a1 << ", " << p.b1 << " to " << p.a2 << ", "
                             << p.b2;
    }
  }
}

TEST_F(Wydruk, MultiGridKindsSwitchOffCellsAndBoxesOutsideTheirGrids) {
  const struct {
    int rodzaj;
    int pol, blokow;
  } przypadki[] = {{8, 216, 24}, {9, 72, 8}, {10, 153, 17}};
  for (const auto& p : przypadki) {
    OtworzRodzaj(p.rodzaj);
    const Raport r = Przygotuj(true);
    int pol = 0, blokow = 0;
    for (const Memo& m : r.strona().pasma.at(1).memo) {
      if (m.drukowany) continue;
      pol += m.nazwa[0] == 'p';
      blokow += m.nazwa[0] == 'r';
      if (m.nazwa[0] == 'p') {
        const int a = std::stoi(m.nazwa.substr(1, 2)), b = std::stoi(m.nazwa.substr(3, 2));
        EXPECT_FALSE(Zywe(model(), a, b)) << m.nazwa;
      }
    }
    EXPECT_EQ(pol, p.pol) << p.rodzaj;
    EXPECT_EQ(blokow, p.blokow) << p.rodzaj;
    EXPECT_EQ(r.ZnajdzMemo("typ")->tekst, QString::fromStdString(TytulRodzaju(p.rodzaj)));
  }
}

// The shading of the 9 x 9 variants against each kind's extra regions as
// the board file gives them: X, ASTERISK and HYPER shade exactly their extra
// cells silver, STAR its diagonals silver and the rest of the middle row and
// column light, DG each position of a box in its own grey.
TEST_F(Wydruk, ShadingShowsTheExtraRegions) {
  const QColor S(0xC0, 0xC0, 0xC0), L(0xE8, 0xE8, 0xE8), M(0xDD, 0xDD, 0xDD), D(0x7A, 0x7A, 0x7A), B(Qt::white);
  const QColor dg[] = {B, S, L, M, D, B, S, M, D};  // by DG region 1..9, a box's positions in reading order
  const SiatkaArkusza s = SiatkaUkladu(0);
  for (int rodzaj = 1; rodzaj <= 6; ++rodzaj) {
    SCOPED_TRACE(rodzaj);
    OtworzRodzaj(rodzaj);
    const QImage o = Obraz(Przygotuj(true));
    int srebrnych = 0;
    for (int a = 1; a <= 9; ++a)
      for (int b = 1; b <= 9; ++b) {
        const int dod = model().StrefaDod[a - 1][b - 1];
        QColor oczekiwany = B;
        if (rodzaj == 5)
          oczekiwany = dg[dod - 1];
        else if (rodzaj != 1 && dod != 0)
          oczekiwany = S;
        else if (rodzaj == 6 && (a == 5 || b == 5))
          oczekiwany = L;
        const QPointF rog = RogPola(s, a, b);
        const QRgb piksel = o.pixel(Piks(rog.x()) + 15, Piks(rog.y()) + 15);
        EXPECT_EQ(QColor(piksel), oczekiwany) << a << ", " << b;
        srebrnych += piksel == S.rgb();
      }
    const int srebrne[] = {0, 17, 9, 36, 18, 17};
    EXPECT_EQ(srebrnych, srebrne[rodzaj - 1]);
  }
}

// A title that names no table shades nothing, and still is the title.
TEST_F(Wydruk, ATitleOfNoTableShadesNothing) {
  OtworzRodzaj(2);
  for (const char* tytul : {"SUDOKU STANDARD", "sudoku x", "SUDOKU X ", "SUDOKU Z"}) {
    TDrukujPlansze d(*gra);
    d.PrzygotujSudokuStandard(tytul, true);
    EXPECT_EQ(d.FPrepRaport().ZnajdzMemo("typ")->tekst, tytul);
    const QImage o = Obraz(d.FPrepRaport());
    for (int a = 1; a <= 9; ++a)
      for (int b = 1; b <= 9; ++b) {
        const QPointF rog = RogPola(SiatkaUkladu(0), a, b);
        EXPECT_TRUE(Bialy(o, Piks(rog.x()) + 15, Piks(rog.y()) + 15)) << tytul << " " << a << ", " << b;
      }
  }
}

TEST_F(Wydruk, EachKindOnItsTemplateWithItsTitle) {
  for (int rodzaj = 1; rodzaj <= LiczbaRodzajow; ++rodzaj) {
    OtworzRodzaj(rodzaj);
    const Raport r = Przygotuj(true);
    const char* szablony[] = {"SUDOKU_STANDARD", "SUDOKU_DOUBLE", "SUDOKU_TRIO"};
    EXPECT_EQ(r.Nazwa(), szablony[UkladRodzaju(rodzaj)]) << rodzaj;
    EXPECT_EQ(r.ZnajdzMemo("typ")->tekst, QString::fromUtf8("SUDOKU ") + QString::fromUtf8(NazwaRodzaju(rodzaj).data()))
        << rodzaj;
  }
  TDrukujPlansze d(*gra);
  for (const int zaden : {0, 11, -1}) {
    EXPECT_FALSE(PrzygotujRodzaj(d, zaden, true)) << zaden;
    EXPECT_TRUE(d.FPrepRaport().strona().pasma.empty());
  }
}

}  // namespace
}  // namespace tarsel::testy
