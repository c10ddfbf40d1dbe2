// Values and notes of the selected cell, the keyboard step, undo and redo.
#include "gra_testowa.h"

using namespace tarsel;

namespace {

// Each key number in the list sets its own bit of the mask, so {3, 7} gives 8 | 128 = 136; a
// number of 16 or more falls outside the 16-bit result.
constexpr std::uint16_t Klawisze(std::initializer_list<int> k) {
  std::uint16_t z = 0;
  for (int v : k) z = static_cast<std::uint16_t>(z | (1u << v));
  return z;
}

}  // namespace

// The second write records nothing, and drops the move there was to redo.
TEST_F(GraTestowa, TaSamaCyfraDwaRazyToJedenRuch) {
  Otworz(0);
  const Pole p = PustePola()[0];
  // Two moves and one undo leave history position 1 and the write of 6 waiting to be redone.
  Wpisz(p, 5);
  Wpisz(PustePola()[1], 6);
  gra->Cofnij();
  ASSERT_TRUE(gra->MoznaPowtorzyc());
  // Cell p already holds 5, so this write adds no history entry, yet it still discards the redo
  // tail.
  Wpisz(p, 5);
  EXPECT_EQ(gra->historia().PozycjaHistorii(), 1u);
  EXPECT_TRUE(gra->MoznaCofnac());
  EXPECT_FALSE(gra->MoznaPowtorzyc());
  EXPECT_TRUE(stan().MenuZapisz);
}

// A digit written over the same digit is no move: nothing to undo, so
// leaving asks nothing, though the game menu offers saving.
TEST_F(GraTestowa, TaSamaCyfraWlaczaZapisBezRuchuDoCofniecia) {
  Otworz(0);
  ASSERT_FALSE(stan().MenuZapisz);
  Wpisz(PustePola()[0], 0);
  EXPECT_TRUE(stan().MenuZapisz);
  EXPECT_FALSE(gra->MoznaCofnac());
  EXPECT_FALSE(gra->NiezapisaneRuchy());
}

TEST_F(GraTestowa, KrokKlawiaturyBierzeNajwyzszaCyfre) {
  Otworz(0);
  const Pole p = PustePola()[0];
  gra->Zaznacz(p);
  // With keys 3 and 7 both down, only 7 is written.
  gra->KrokKlawiatury(Klawisze({3, 7}), false);
  EXPECT_EQ(model().Plansza[p.x][p.y], 7);
  // An empty mask means no key is down, and the value stays.
  gra->KrokKlawiatury(0, false);
  EXPECT_EQ(model().Plansza[p.x][p.y], 7);
  // Key 0 clears the cell back to empty.
  gra->KrokKlawiatury(Klawisze({0}), false);
  EXPECT_EQ(model().Plansza[p.x][p.y], 0);

  // With Ctrl: notes; Ctrl+4 twice adds and removes, Ctrl+0 clears.
  gra->KrokKlawiatury(Klawisze({4}), true);
  gra->KrokKlawiatury(Klawisze({4}), true);
  EXPECT_EQ(model().Notatki[p.x][p.y], "");
  gra->KrokKlawiatury(Klawisze({5}), true);
  gra->KrokKlawiatury(Klawisze({2}), true);
  // The notes read in the order they were added: 5, then 2.
  EXPECT_EQ(model().Notatki[p.x][p.y], "52");
  const std::size_t przed = gra->historia().PozycjaHistorii();
  // Clearing every note is a single history entry, and that entry keeps the notes it replaced.
  gra->KrokKlawiatury(Klawisze({0}), true);
  EXPECT_EQ(model().Notatki[p.x][p.y], "");
  EXPECT_EQ(gra->historia().PozycjaHistorii(), przed + 1);
  EXPECT_EQ(gra->historia().Wpisy().back().stare, "52");
}

TEST_F(GraTestowa, StalePoleIgnorujeWszystko) {
  Otworz(0);
  ASSERT_EQ(model().Stale[0][0], 1);
  const int dana = model().Plansza[0][0];
  gra->Zaznacz({0, 0});
  // Keyboard digit, keyboard note, direct value and note clearing are all refused on a given.
  gra->KrokKlawiatury(Klawisze({1}), false);
  gra->KrokKlawiatury(Klawisze({1}), true);
  gra->WpiszWartosc(0);
  gra->WyczyscNotatki();
  EXPECT_EQ(model().Plansza[0][0], dana);
  EXPECT_EQ(model().Notatki[0][0], "");
  EXPECT_EQ(gra->historia().PozycjaHistorii(), 0u);
  EXPECT_FALSE(gra->MoznaCofnac());
}

TEST_F(GraTestowa, NotatkiTylkoNaPustymPoluBezKandydatow) {
  Otworz(0);
  const Pole p = PustePola()[0];
  gra->Zaznacz(p);
  // While the candidates are shown, notes cannot be toggled.
  gra->Gracz().pokaz_podpowiedzi = true;
  gra->PrzelaczNotatke(3);
  EXPECT_EQ(model().Notatki[p.x][p.y], "");
  gra->Gracz().pokaz_podpowiedzi = false;
  // A cell holding a digit refuses notes until the digit is cleared.
  gra->WpiszWartosc(6);
  gra->PrzelaczNotatke(3);
  EXPECT_EQ(model().Notatki[p.x][p.y], "");
  gra->WpiszWartosc(0);
  gra->PrzelaczNotatke(3);
  EXPECT_EQ(model().Notatki[p.x][p.y], "3");
  gra->PrzelaczNotatke(0);  // not a note value
  gra->PrzelaczNotatke(10);
  EXPECT_EQ(model().Notatki[p.x][p.y], "3");
}

TEST_F(GraTestowa, PoKoncuGryNotatkiTakCyfryNie) {
  Otworz(0);
  const auto r = Rozwiazanie();
  const auto puste = PustePola();
  // The end state is set directly, without the board being solved.
  stan().KoniecGry = KoniecGryKoniec;
  Wpisz(puste[0], r[puste[0].x][puste[0].y]);
  EXPECT_EQ(model().Plansza[puste[0].x][puste[0].y], 0);
  gra->PrzelaczNotatke(8);
  EXPECT_EQ(model().Notatki[puste[0].x][puste[0].y], "8");
}

TEST_F(GraTestowa, CofnijIPowtorzPrzesuwajaZaznaczenie) {
  Otworz(0);
  gra->Gracz().pokaz_podpowiedzi = true;
  const auto puste = PustePola();
  // Candidates taken before any move, to compare with them once everything has been undone.
  const auto kandydaci = model().Kandydaci;
  Wpisz(puste[0], 4);
  Wpisz(puste[1], 6);
  gra->Zaznacz(puste[5]);

  // Undo selects the cell of the undone move, puste[1], not the selected puste[5].
  gra->Cofnij();
  EXPECT_EQ(model().Plansza[puste[1].x][puste[1].y], 0);
  EXPECT_EQ((Pole{stan().ZaznaczoneX, stan().ZaznaczoneY}), puste[1]);
  EXPECT_TRUE(gra->MoznaCofnac());
  EXPECT_TRUE(gra->MoznaPowtorzyc());
  EXPECT_TRUE(stan().MenuZapisz);
  gra->Cofnij();
  EXPECT_FALSE(gra->MoznaCofnac());
  // Back at history position 0, saving is switched off again.
  EXPECT_FALSE(stan().MenuZapisz);
  EXPECT_EQ(model().Kandydaci, kandydaci);  // refreshed from the board

  gra->Powtorz();
  EXPECT_EQ(model().Plansza[puste[0].x][puste[0].y], 4);
  EXPECT_TRUE(gra->MoznaPowtorzyc());
  EXPECT_TRUE(stan().MenuZapisz);
  gra->Powtorz();
  EXPECT_FALSE(gra->MoznaPowtorzyc());
  EXPECT_EQ((Pole{stan().ZaznaczoneX, stan().ZaznaczoneY}), puste[1]);

  // Undo then a new change: the redo tail is gone.
  gra->Cofnij();
  Wpisz(puste[2], 1);
  EXPECT_FALSE(gra->MoznaPowtorzyc());
  gra->Powtorz();
  EXPECT_EQ(model().Plansza[puste[1].x][puste[1].y], 0);

  // Undo down to 0: leaving asks nothing.
  gra->Cofnij();
  gra->Cofnij();
  EXPECT_FALSE(gra->MoznaCofnac());
  gra->NowaGra();
  EXPECT_TRUE(Powiedziane().pytania.empty());
  EXPECT_EQ(stan().EkranWyboru, 1);
}

TEST_F(GraTestowa, WyjscieZNiezapisanymiRuchamiPyta) {
  Otworz(0);
  Wpisz(PustePola()[0], 3);
  rozmowa.odpowiedzi = {false};
  // The no answer keeps the board open, so the selection screen is not shown.
  gra->NowaGra();
  EXPECT_EQ(stan().EkranWyboru, 0);
  EXPECT_TRUE(rozmowa.pytania.empty()) << "asked only once the operation has returned";
  EXPECT_EQ(Powiedziane().pytania.back(), "Gra nie jest zapisana.\r\nCzy mimo to rozpocząć nową grę?");
  EXPECT_EQ(stan().EkranWyboru, 0);
  // Once the yes is given, leaving goes to the selection screen.
  rozmowa.odpowiedzi = {true};
  gra->NowaGra();
  Powiedziane();
  EXPECT_EQ(stan().EkranWyboru, 1);
}
