/*
 * Tests the draw of a board a player may play next. ZapytanieLosowania builds an XPath selecting
 * boards of the chosen difficulties where the player has no record or zero counts for the flags
 * set in WarunkiLosowania. LosujPlansze applies it to the file opened in PlikStatystyk, leaves out
 * the current board and asks a LosowanieZFunkcji source for an index. Results are positions in the
 * selected list, or the codes BrakPlanszy and JedynaBiezaca.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/losowanie.h"
#include "data/statystyki.h"
#include "data/zapytania.h"
#include "plansze_testowe.h"
#include "profil_testowy.h"

using namespace tarsel;

namespace {

// The flags are, in order, proby, sukcesy, poddania and zapisy; each set flag requires a zero
// count of that kind.
const WarunkiLosowania Bez{};
const WarunkiLosowania Wszystkie{true, true, true, true};
const WarunkiLosowania Proby{.los_proby = true};
const WarunkiLosowania Sukcesy{.los_sukcesy = true};
const WarunkiLosowania Poddania{.los_poddania = true};
const WarunkiLosowania Zapisy{.los_zapisy = true};

// Medium boards 1..6 at positions 0..5, then an easy and a hard board.
const std::vector<PlanszaTestowa> Plansze = {
    {1, 1, {{.gracz = 5, .il_prob = 1}}},
    {2, 1, {{.gracz = 5}}},
    {3, 1, {{.gracz = 5, .il_prob = 1, .il_sukcesow = 1}}},
    {4, 1, {{.gracz = 5, .il_prob = 1, .il_poddan = 1}}},
    {5, 1, {{.gracz = 5, .il_zapisow = 1}}},  // saved without being opened
    {6, 1, {{.gracz = 7, .il_prob = 3}}},     // never opened by player 5
    {7, 0},
    {8, 2, {{.gracz = 5, .il_prob = 1}}},
};

class LosowanieTest : public ::testing::Test {
 protected:
  // Writes gra1.xml, opens it and passes the open result to the repair step as kind 1, then
  // selects one difficulty. Result positions refer to that selection.
  void Otworz(const std::vector<PlanszaTestowa>& plansze, int trudnosc) {
    profil.ZapiszGra("gra1.xml", TekstPlikuStatystyk(plansze));
    plik.NaprawPlikStatystyk(profil.foldery, 1, plik.OtworzPlikStatystyk(profil.foldery, "gra1.xml"));
    plik.WybierzStatystyki(trudnosc == 0, trudnosc == 1, trudnosc == 2);
  }

  // biezacy is a board number, not a position.
  int Losuj(int gracz, const WarunkiLosowania& w, int trudnosc, int biezacy, std::function<int(int)> f) {
    LosowanieZFunkcji los(std::move(f));
    return LosujPlansze(plik, gracz, w, trudnosc == 0, trudnosc == 1, trudnosc == 2, biezacy, los);
  }

  ProfilTestowy profil;
  PlikStatystyk plik;
};

// A draw that must not happen.
int BezLosowania(int n) {
  ADD_FAILURE() << "drawn among " << n;
  return 0;
}

}  // namespace

TEST(ZapytanieLosowania, Teksty) {
  const struct {
    int gracz;
    WarunkiLosowania warunki;
    bool latwy, sredni, trudny;
    const char* tekst;
  } przypadki[] = {
      {5, {true, false, false, true}, false, true, false,
       "//GRACZ[((../DANE/TRUDNOSC=1))and((NR_GRACZA=5)and(IL_PROB=0)and(IL_ZAPISOW=0))]/parent::SUDOKU | "
       "//SUDOKU[((DANE/TRUDNOSC=1))and(not(GRACZ)or not(GRACZ/NR_GRACZA=5))]"},
      {12, Wszystkie, true, false, false,
       "//GRACZ[((../DANE/TRUDNOSC=0))and((NR_GRACZA=12)and(IL_PROB=0)and(IL_SUKCESOW=0)and(IL_PODDAN=0)and"
       "(IL_ZAPISOW=0))]/parent::SUDOKU | //SUDOKU[((DANE/TRUDNOSC=0))and(not(GRACZ)or not(GRACZ/NR_GRACZA=12))]"},
      {1, Bez, true, false, true,
       "//GRACZ[((../DANE/TRUDNOSC=0)or(../DANE/TRUDNOSC=2))and((NR_GRACZA=1))]/parent::SUDOKU | "
       "//SUDOKU[((DANE/TRUDNOSC=0)or(DANE/TRUDNOSC=2))and(not(GRACZ)or not(GRACZ/NR_GRACZA=1))]"},
      {-3, Poddania, false, false, true,
       "//GRACZ[((../DANE/TRUDNOSC=2))and((NR_GRACZA=-3)and(IL_PODDAN=0))]/parent::SUDOKU | "
       "//SUDOKU[((DANE/TRUDNOSC=2))and(not(GRACZ)or not(GRACZ/NR_GRACZA=-3))]"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(ZapytanieLosowania(p.gracz, p.warunki, p.latwy, p.sredni, p.trudny), p.tekst);
  }
  // A not(NR_PLANSZY=17) test is added to both halves of the union.
  EXPECT_EQ(ZapytanieLosowaniaBezPlanszy(przypadki[0].tekst, 17),
            "//GRACZ[not(../DANE/NR_PLANSZY=17)and((../DANE/TRUDNOSC=1))and((NR_GRACZA=5)and(IL_PROB=0)and"
            "(IL_ZAPISOW=0))]/parent::SUDOKU | //SUDOKU[not(DANE/NR_PLANSZY=17)and((DANE/TRUDNOSC=1))and"
            "(not(GRACZ)or not(GRACZ/NR_GRACZA=5))]");
}

TEST_F(LosowanieTest, WynikiLosowania) {
  const struct {
    const char* opis;
    int gracz;
    WarunkiLosowania warunki;
    int trudnosc;
    int biezacy;                // NR_PLANSZY of the current board
    int wynik;                  // the result when nothing is drawn
    std::vector<int> pozycje;   // else the positions drawn among
  } przypadki[] = {
      {"dwie, jedna bieżąca", 5, Wszystkie, 1, 2, 0, {5}},
      {"dwie, druga bieżąca", 5, Wszystkie, 1, 6, 0, {1}},
      {"dwie, żadna bieżąca", 5, Wszystkie, 1, 99, 0, {1, 5}},
      {"bez warunków", 5, Bez, 1, 1, 0, {1, 2, 3, 4, 5}},
      {"bez prób", 5, Proby, 1, 5, 0, {1, 5}},
      {"bez sukcesów", 5, Sukcesy, 1, 1, 0, {1, 3, 4, 5}},
      {"bez poddań", 5, Poddania, 1, 0, 0, {0, 1, 2, 4, 5}},
      {"bez zapisów", 5, Zapisy, 1, 0, 0, {0, 1, 2, 3, 5}},
      {"inny gracz bez prób", 7, Proby, 1, 1, 0, {1, 2, 3, 4}},
      {"jedyna jest bieżąca", 5, Wszystkie, 0, 7, JedynaBiezaca, {}},
      {"jedyna jest inna", 5, Wszystkie, 0, 1, 0, {}},
      {"jedyna z rekordem", 5, Bez, 2, 3, 0, {}},
      {"żadna", 5, Wszystkie, 2, 8, BrakPlanszy, {}},
      {"żadna, bieżąca spoza", 5, Proby, 2, 1, BrakPlanszy, {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Example for "dwie, żadna bieżąca": among medium boards only board 2 (all counts zero) and
    // board 6 (no record of player 5) pass. They sit at positions 1 and 5, and current 99 removes
    // neither.
    Otworz(Plansze, p.trudnosc);
    // A single eligible board is returned, or reported as JedynaBiezaca, without a draw; none at
    // all gives BrakPlanszy.
    if (p.pozycje.empty()) {
      EXPECT_EQ(Losuj(p.gracz, p.warunki, p.trudnosc, p.biezacy, BezLosowania), p.wynik);
      continue;
    }
    // Each draw r = 0..n-1 gives another eligible board: the draw is as
    // uniform as the source.
    std::set<int> wylosowane;
    const int n = static_cast<int>(p.pozycje.size());
    // With two eligible boards and one of them current, the draw still runs, with n = 1.
    for (int r = 0; r < n; ++r) {
      int wywolan = 0;
      const int wynik = Losuj(p.gracz, p.warunki, p.trudnosc, p.biezacy, [&](int ile) {
        ++wywolan;
        EXPECT_EQ(ile, n);
        return r;
      });
      EXPECT_EQ(wywolan, 1);
      wylosowane.insert(wynik);
    }
    EXPECT_EQ(std::vector<int>(wylosowane.begin(), wylosowane.end()), p.pozycje);
  }
}

TEST_F(LosowanieTest, ZrodloPozaZakresemToBladDanych) {
  Otworz(Plansze, 1);
  // Five medium boards remain eligible, so a source value must lie in 0..4.
  for (int r : {-1, 5, 1000}) {
    SCOPED_TRACE(r);
    EXPECT_THROW(Losuj(5, Bez, 1, 1, [r](int) { return r; }), BladDanych);
  }
}

TEST_F(LosowanieTest, BezPlikuLubBezTrudnosci) {
  // Before any file is opened there is nothing to draw. With a file open but no difficulty chosen,
  // LosujPlansze throws.
  EXPECT_EQ(Losuj(5, Bez, 1, 1, BezLosowania), BrakPlanszy);
  Otworz(Plansze, 1);
  LosowanieZFunkcji bez(BezLosowania);
  EXPECT_THROW(LosujPlansze(plik, 5, Bez, false, false, false, 1, bez), BladDanych);
}

TEST_F(LosowanieTest, PozycjaWyniku) {
  // The easy selection holds positions 0..3. Board 8 appears twice and its first position counts,
  // and medium board 4 is not selected.
  Otworz({{3, 0}, {8, 0}, {8, 0}, {1, 0}, {4, 1}}, 0);
  const struct {
    int nr;
    int pozycja;
  } przypadki[] = {{3, 0}, {8, 1}, {1, 3}, {4, BrakPlanszy}, {0, BrakPlanszy}};
  for (const auto& p : przypadki) EXPECT_EQ(PozycjaWyniku(plik.Wybrane(), p.nr), p.pozycja) << p.nr;

  // A board number that is not an integer never reaches the draw: the file
  // counts as damaged when it is opened.
  profil.ZapiszGra("gra1.xml", "<R><SUDOKU><DANE><NR_PLANSZY>x</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE></SUDOKU></R>");
  EXPECT_EQ(plik.OtworzPlikStatystyk(profil.foldery, "gra1.xml"), UszkodzonyPlik);
  plik.WybierzStatystyki(true, false, false);
  // Nothing is selected after the failed open.
  EXPECT_EQ(PozycjaWyniku(plik.Wybrane(), 1), BrakPlanszy);
}

TEST_F(LosowanieTest, PlanszaPozaListaNieJestLosowana) {
  // Easy boards 0..1001; the player tried all but the last two, and only
  // the first 1001 are listed.
  std::vector<PlanszaTestowa> plansze;
  for (int i = 0; i < PozycjiListy + 1; ++i)
    plansze.push_back({i, 0, {{.gracz = 5, .il_prob = i < PozycjiListy - 1 ? 1 : 0}}});
  Otworz(plansze, 0);
  // The selection stops at PozycjiListy, though the file has one more board.
  ASSERT_EQ(plik.LiczbaWybranych(), PozycjiListy);
  // Of the two untried boards only position PozycjiListy - 1 is listed, so it is the single
  // eligible board and is returned without a draw.
  EXPECT_EQ(Losuj(5, Proby, 0, 0, BezLosowania), PozycjiListy - 1);
  EXPECT_EQ(Losuj(5, Proby, 0, PozycjiListy - 1, BezLosowania), JedynaBiezaca);

  plansze[PozycjiListy - 1].rekordy[0].il_prob = 1;
  // Now the only untried board lies outside the list, so no board is eligible.
  Otworz(plansze, 0);
  EXPECT_EQ(Losuj(5, Proby, 0, 0, BezLosowania), BrakPlanszy);
}
