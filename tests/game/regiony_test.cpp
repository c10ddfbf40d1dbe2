// Cell squares of the open board and the fixed regions of the surface.
#include "game/regiony.h"
#include "gra_testowa.h"

using namespace tarsel;

TEST_F(GraTestowa, KwadratyPolPoOtwarciuStandardu) {
  Otworz(0);
  struct Przypadek {
    int px, py;
    Pole pole;
  };
  for (const Przypadek& p : {Przypadek{623, 616, {8, 8}}, Przypadek{684, 677, {8, 8}}, Przypadek{685, 678, {-1, -1}},
                             Przypadek{184, 116, {0, 0}}, Przypadek{185, 116, {1, 0}}, Przypadek{309, 116, {-1, -1}},
                             Przypadek{310, 116, {-1, -1}}, Przypadek{311, 116, {3, 0}}, Przypadek{122, 116, {-1, -1}}})
    EXPECT_EQ(gra->PoleWPunkcie(p.px, p.py), p.pole) << p.px << "," << p.py;
}

TEST_F(GraTestowa, KwadratyInnejRodzinyZostajaLeczNicNieTrafiaja) {
  Wybierz(9);
  ASSERT_TRUE(gra->OtworzNowaGre(0));
  // Cell (20,20) exists only in this kind's family, at 715,705 with 31.
  EXPECT_EQ(gra->pola()[20][20], (KwadratPola{715, 705, 31}));
  EXPECT_EQ(gra->pola()[3][20], (KwadratPola{161, 705, 31}));
  gra->NowaGra();
  Wybierz(1);
  ASSERT_TRUE(gra->OtworzNowaGre(0));
  EXPECT_EQ(gra->pola()[20][20], (KwadratPola{715, 705, 31}));
  EXPECT_EQ(gra->pola()[0][0], (KwadratPola{123, 116, 61}));
  // The point 720,710 lies inside the kept square of cell (20,20), yet on a standard board it hits
  // no cell.
  EXPECT_EQ(gra->PoleWPunkcie(720, 710), (Pole{-1, -1}));

  gra->UstawPolaEkranu(1, 2);  // skipped
  EXPECT_EQ(gra->pola()[0][0], (KwadratPola{123, 116, 61}));
  gra->UstawPolaEkranu(0, 3);  // no such family
  EXPECT_EQ(gra->pola()[0][0], (KwadratPola{123, 116, 61}));
}

TEST(Regiony, WierszeMenuGry) {
  struct Przypadek {
    int x, y, wiersz;
  };
  // Rows span x 113 to 443. Row 1 covers y 27 to 47 and row 6 covers 158 to 178, with misses at y
  // 50, 120, 153 and 179 between rows.
  for (const Przypadek& p : {Przypadek{113, 27, 1}, Przypadek{443, 47, 1}, Przypadek{200, 50, 0}, Przypadek{200, 78, 2},
                             Przypadek{200, 98, 3}, Przypadek{200, 118, 4}, Przypadek{200, 120, 0},
                             Przypadek{200, 148, 5}, Przypadek{444, 130, 0}, Przypadek{112, 30, 0},
                             Przypadek{200, 153, 0}, Przypadek{113, 158, 6}, Przypadek{443, 178, 6},
                             Przypadek{200, 179, 0}})
    EXPECT_EQ(regiony::WierszMenuGry(p.x, p.y), p.wiersz) << p.x << "," << p.y;
  // The menu reaches x 450 and y 202, and from x 300 it starts at y 19.
  EXPECT_TRUE(regiony::MenuGryTrzyma(450, 172));
  EXPECT_TRUE(regiony::MenuGryTrzyma(450, 202));
  EXPECT_FALSE(regiony::MenuGryTrzyma(452, 100));
  EXPECT_FALSE(regiony::MenuGryTrzyma(300, 10));  // the bar right of the game entry
  EXPECT_TRUE(regiony::MenuGryTrzyma(300, 19));
  EXPECT_FALSE(regiony::MenuGryTrzyma(200, 203));
}

TEST(Regiony, WyliczaneProstokaty) {
  // Kind buttons are 40 apart, since (10 - 1) * 40 = 409 - 49. List rows are 18 apart, since 14 *
  // 18 = 376 - 124.
  EXPECT_EQ(regiony::PrzyciskRodzaju(1), (Prostokat{703, 1012, 49, 75}));
  EXPECT_EQ(regiony::PrzyciskRodzaju(10), (Prostokat{703, 1012, 409, 435}));
  EXPECT_EQ(regiony::WierszListy(0), (Prostokat{551, 632, 124, 141}));
  EXPECT_EQ(regiony::WierszListy(14), (Prostokat{551, 632, 376, 393}));
  // The slider's rectangle starts at the given top and is 14 pixels tall.
  EXPECT_EQ(regiony::Suwak(370), (Prostokat{636, 650, 370, 383}));
  EXPECT_EQ(regiony::PasekKomunikat(true).x1, 764);
  EXPECT_EQ(regiony::PasekKomunikat(false).x1, 710);
  // Inclusive on all four edges.
  const Prostokat& p = regiony::PrzyciskCofnij;
  // Each corner is inside, and one pixel past any edge is outside.
  EXPECT_TRUE(p.Zawiera(812, 548) && p.Zawiera(907, 585));
  EXPECT_FALSE(p.Zawiera(811, 548) || p.Zawiera(908, 560) || p.Zawiera(850, 547) || p.Zawiera(850, 586));
}
