/*
 * Checks that RysujPole draws one cell as a short list of images at its square's top-left corner.
 * The first image is a background chosen by the cell's colour zone, then a sign chosen from the
 * value, the given and conflict flags, the notes, the candidates and the options, each taken from
 * the sheet of the board kind. Each case builds a Model holding only that cell and fills the
 * screen squares for its kind. It then draws onto a recording canvas and compares the recorded
 * draws with ObrazNa records at the square's X and Y. Separate tests pin a corner square, a canvas
 * that is not ready, and the clock digits.
 */
#include "ui/rysuj_pole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/uklad_ekranu.h"
#include "board/rodzaje.h"
#include "ui/plotno_nagrywajace.h"

namespace tarsel {
namespace {

using L = Lista;

// One cell and the options it is drawn with.
struct Komorka {
  // The defaults describe an empty player cell on a standard board, at column 3, row 0, in zone 3,
  // drawn with default options. Each case overrides only what it tests.
  int rodzaj = 1;
  int x = 3, y = 0;
  int strefa = 3;
  int wartosc = 0;
  bool stala = false;
  bool konflikt = false;
  std::string notatki;
  ZbiorCyfr kandydaci = 0;
  bool bezKandydatow = false;
  OpcjeRysowania opcje;
};

struct Przypadek {
  const char* nazwa;
  Komorka k;
  // Images expected at the cell's corner, in drawing order.
  std::vector<std::pair<Lista, int>> obrazy;
};

// Only this cell is marked as part of grid 1 and filled, and all others keep the Model's defaults.
// The screen squares come from the layout of the same kind, so the test and RysujPole agree on the
// corner.
std::vector<NaPlotnie> Rysuj(const Komorka& k) {
  Model m;
  m.Kwadrat[k.x][k.y] = 1;
  m.StrefaKolor[k.x][k.y] = k.strefa;
  m.Plansza[k.x][k.y] = k.wartosc;
  m.Stale[k.x][k.y] = k.stala;
  m.Konflikty[k.x][k.y] = k.konflikt;
  m.Notatki[k.x][k.y] = k.notatki;
  m.Kandydaci[k.x][k.y] = k.kandydaci;
  m.BezKandydatow[k.x][k.y] = k.bezKandydatow;
  PolaEkranu pola{};
  WypelnijUklad(pola, UkladRodzaju(k.rodzaj));
  PlotnoNagrywajace p;
  RysujPole(p, m, k.rodzaj, pola, k.opcje, k.x, k.y);
  return p.rysunki;
}

// Takes the base by value, applies the lambda and returns the copy, so the shared base cells below
// stay unchanged for later cases.
Komorka Z(Komorka k, auto zmiana) {
  zmiana(k);
  return k;
}

const Komorka Gracza5{.wartosc = 5};
const Komorka Notatki913{.notatki = "913"};
const Komorka Double2Stala4{.rodzaj = 7, .x = 3, .y = 0, .strefa = 2, .wartosc = 4, .stala = true};
constexpr OpcjeRysowania Konflikty{.pokaz_konflikty = true};
constexpr OpcjeRysowania Podpowiedzi{.pokaz_podpowiedzi = true};

// The first image is the zone background, whose index on the standard sheet is the zone minus one
// (3 gives 2, 12 gives 11); the second image is the sign. A conflict changes the sign only when
// pokaz_konflikty is set. Notes draw one image per distinct digit in ascending order and skip
// other characters, so a9x1 1 draws the images of 1 and 9 only. A value hides the notes. With
// hints on, candidates replace the notes, and a cell without candidates gets a second
// Drewno_kolory image instead. Zone 0 draws nothing.
const Przypadek Przypadki[] = {
    {"strefa3_gracza5", Gracza5, {{L::Drewno_kolory, 2}, {L::Drewno, 122}}},
    {"konflikt_bez_opcji", Z(Gracza5, [](Komorka& k) { k.konflikt = true; }),
     {{L::Drewno_kolory, 2}, {L::Drewno, 122}}},
    {"konflikt_z_opcja", Z(Gracza5, [](Komorka& k) { k.konflikt = true, k.opcje = Konflikty; }),
     {{L::Drewno_kolory, 2}, {L::Drewno, 131}}},
    {"opcja_bez_konfliktu", Z(Gracza5, [](Komorka& k) { k.opcje = Konflikty; }),
     {{L::Drewno_kolory, 2}, {L::Drewno, 122}}},
    {"stala_w_konflikcie", Komorka{.strefa = 1, .wartosc = 9, .stala = true, .konflikt = true, .opcje = Konflikty},
     {{L::Drewno_kolory, 0}, {L::Drewno, 54}}},
    {"stala_strefy9", Komorka{.strefa = 9, .wartosc = 1, .stala = true}, {{L::Drewno_kolory, 8}, {L::Drewno, 379}}},
    {"strefa_ponad_9", Z(Gracza5, [](Komorka& k) { k.strefa = 12; }),
     {{L::Drewno_kolory, 11}, {L::Drewno, 32}}},
    {"notatki_rosnaco", Notatki913, {{L::Drewno_kolory, 2}, {L::Drewno, 145}, {L::Drewno, 147}, {L::Drewno, 153}}},
    {"notatki_z_innymi_znakami", Z(Notatki913, [](Komorka& k) { k.notatki = "a9x1 1"; }),
     {{L::Drewno_kolory, 2}, {L::Drewno, 145}, {L::Drewno, 153}}},
    {"kandydaci_zamiast_notatek",
     Z(Notatki913, [](Komorka& k) { k.kandydaci = Bit(2) | Bit(5), k.opcje = Podpowiedzi; }),
     {{L::Drewno_kolory, 2}, {L::Drewno, 146}, {L::Drewno, 149}}},
    {"bez_kandydatow", Z(Notatki913, [](Komorka& k) { k.bezKandydatow = true, k.opcje = Podpowiedzi; }),
     {{L::Drewno_kolory, 2}, {L::Drewno_kolory, 11}}},
    {"bez_kandydatow_ponad_9", Komorka{.strefa = 14, .bezKandydatow = true, .opcje = Podpowiedzi},
     {{L::Drewno_kolory, 13}, {L::Drewno_kolory, 9}}},
    {"nakladka_tylko_z_podpowiedziami", Z(Notatki913, [](Komorka& k) { k.bezKandydatow = true; }),
     {{L::Drewno_kolory, 2}, {L::Drewno, 145}, {L::Drewno, 147}, {L::Drewno, 153}}},
    {"wartosc_bez_notatek", Z(Gracza5, [](Komorka& k) { k.notatki = "12"; }),
     {{L::Drewno_kolory, 2}, {L::Drewno, 122}}},
    {"litery_standard", Z(Gracza5, [](Komorka& k) { k.opcje.rodz_znakow = 1; }),
     {{L::Drewno_kolory, 2}, {L::drewno_literki_standard, 122}}},
    {"kolory_standard_nakladka",
     Komorka{.strefa = 4, .bezKandydatow = true, .opcje = {.rodz_znakow = 2, .pokaz_podpowiedzi = true}},
     {{L::Drewno_kolory, 3}, {L::Drewno_kolory, 12}}},
    {"double_stala4", Double2Stala4, {{L::Drewno_double, 2}, {L::Drewno_double, 60}}},
    {"double_kolory_z_bloku1", Z(Double2Stala4, [](Komorka& k) { k.opcje.rodz_znakow = 2; }),
     {{L::Drewno_double, 2}, {L::drewno_kolory_double, 14}}},
    {"double_kolory_strefy1_z_bloku2", Z(Double2Stala4, [](Komorka& k) { k.strefa = 1, k.opcje.rodz_znakow = 2; }),
     {{L::Drewno_double, 1}, {L::drewno_kolory_double, 60}}},
    {"double_gracza_w_konflikcie",
     Komorka{.rodzaj = 7, .strefa = 1, .wartosc = 2, .konflikt = true, .opcje = Konflikty},
     {{L::Drewno_double, 1}, {L::Drewno_double, 30}}},
    {"trio_strefa3_jak_blok1", Komorka{.rodzaj = 8, .strefa = 3, .wartosc = 1},
     {{L::Drewno_trio, 5}, {L::Drewno_trio, 22}}},
    {"samurai_stala_w_konflikcie",
     Komorka{.rodzaj = 9, .strefa = 2, .wartosc = 3, .stala = true, .konflikt = true, .opcje = Konflikty},
     {{L::Drewno_trio, 4}, {L::Drewno_trio, 48 + 37 + 3}}},
    {"samurai_kandydaci_i_nakladka",
     Komorka{.rodzaj = 9, .strefa = 1, .kandydaci = Bit(9), .bezKandydatow = true, .opcje = Podpowiedzi},
     {{L::Drewno_trio, 3}, {L::Drewno_trio, 2 + 46 + 9}, {L::Drewno_trio, 12}}},
    {"sohei_litery", Komorka{.rodzaj = 10, .strefa = 1, .wartosc = 7, .stala = true, .opcje = {.rodz_znakow = 1}},
     {{L::Drewno_trio, 3}, {L::drewno_literki_trio, 19}}},
    {"sohei_litery_nakladka",
     Komorka{.rodzaj = 10, .strefa = 2, .bezKandydatow = true, .opcje = {.rodz_znakow = 1, .pokaz_podpowiedzi = true}},
     {{L::Drewno_trio, 4}, {L::drewno_literki_trio, 58}}},
    {"martwe_pole", Z(Gracza5, [](Komorka& k) { k.strefa = 0, k.notatki = "123"; }), {}},
    {"martwe_pole_trio", Komorka{.rodzaj = 9, .strefa = 0, .wartosc = 5, .stala = true}, {}},
};

class RysujPoleTest : public ::testing::TestWithParam<Przypadek> {};

TEST_P(RysujPoleTest, RysujeObrazyWRogu) {
  const Przypadek& p = GetParam();
  PolaEkranu pola{};
  WypelnijUklad(pola, UkladRodzaju(p.k.rodzaj));
  // Every expected image sits at this square's top-left corner, taken from a layout filled
  // separately for the same kind.
  const KwadratPola& kw = pola[p.k.x][p.k.y];
  std::vector<NaPlotnie> oczekiwane;
  for (auto [lista, i] : p.obrazy) oczekiwane.push_back(ObrazNa(lista, i, kw.X, kw.Y));
  EXPECT_EQ(Rysuj(p.k), oczekiwane);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, RysujPoleTest, ::testing::ValuesIn(Przypadki),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// Pins the standard layout's last square at x 623, y 616; only the sign is checked, not the
// background.
TEST(RysujPole, StandardowePoleWNarozniku) {
  const auto r = Rysuj(Komorka{.x = 8, .y = 8, .strefa = 1, .wartosc = 1, .stala = true});
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1], ObrazNa(L::Drewno, 19, 623, 616));
}

// With gotowe false, neither RysujPole nor pokaz_cyfre_zegara records anything. The pola array is
// left zeroed, since no draw is expected.
TEST(RysujPole, PlotnoNieGotoweNicNieRysuje) {
  Model m;
  m.Kwadrat[0][0] = 1;
  m.StrefaKolor[0][0] = 1;
  m.Plansza[0][0] = 4;
  PolaEkranu pola{};
  PlotnoNagrywajace p;
  p.gotowe = false;
  RysujPole(p, m, 1, pola, {}, 0, 0);
  pokaz_cyfre_zegara(p, 946, 686, 3);
  EXPECT_TRUE(p.rysunki.empty());
}

TEST(PokazCyfreZegara, RysujeCyfreZDodatkow) {
  PlotnoNagrywajace p;
  // Clock digit c is image 13 + c of Drewno_dodatki, drawn exactly at the given point with no
  // offset from any layout.
  for (int c = 0; c <= 9; ++c) pokaz_cyfre_zegara(p, 921, 686, c);
  ASSERT_EQ(p.rysunki.size(), 10u);
  for (int c = 0; c <= 9; ++c) EXPECT_EQ(p.rysunki[c], ObrazNa(L::Drewno_dodatki, 13 + c, 921, 686));
}

}  // namespace
}  // namespace tarsel
