// The saved games dialog's decisions on real files: the rows, and opening a
// game of another kind and difficulty.
#include "dialogs/lista_zapisanych.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zapisy_testowe.h"

namespace {

using tarsel::ListaZapisanych;
using tarsel::WpisZapisu;
using Wiersze = std::vector<std::string>;

// A save entry is read as kind, player, number, difficulty. Kind 11 and difficulty 3 fall outside
// the name tables and give an empty name instead of failing.
TEST(WierszZapisu, NamesFromTheTablesAndEmptyOutsideThem) {
  const struct {
    WpisZapisu wpis;
    const char* wiersz;
  } przypadki[] = {
      {{9, 1, 17, 2}, "typ SAMURAI - poziom TRUDNY - nr 17"},
      {{1, 1, 1002, 1}, "typ STANDARD - poziom ŚREDNI - nr 1002"},
      {{10, 1, 0, 0}, "typ SOHEI - poziom ŁATWY - nr 0"},
      {{11, 1, 5, 0}, "typ  - poziom ŁATWY - nr 5"},
      {{2, 1, 7, 3}, "typ X - poziom  - nr 7"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(tarsel::WierszZapisu(p.wpis), p.wiersz);
}

class ListaZapisanychTest : public ZapisyTest {};

// Saves are given as kind, difficulty and board. Rows are sorted by kind, and within a kind by
// board, so kind 2 comes before 7 whatever order the saves were made in.
TEST_F(ListaZapisanychTest, KindsInOrderEachInBoardOrderWithTheirRowTexts) {
  Zapisz(7, 2, 0);
  Zapisz(2, 1, 0);
  Zapisz(2, 0, 0);
  Zapisz(7, 0, 0);
  ListaZapisanych l(*gra);
  l.Otworz();
  EXPECT_EQ(l.Wiersze(), (Wiersze{"typ X - poziom ŁATWY - nr 1", "typ X - poziom ŚREDNI - nr 1002",
                                  "typ DOUBLE - poziom ŁATWY - nr 1", "typ DOUBLE - poziom TRUDNY - nr 2003"}));
  EXPECT_EQ(l.IloscZapisow(), 4);
  EXPECT_EQ(l.Zaznaczony(), 0);
  // Zapis(3) returns the fourth row's entry for the current player.
  EXPECT_EQ(l.Zapis(3), (WpisZapisu{7, gracz, 2003, 2}));
}

// Only the active player's saves are listed. After switching back with UstawIDGracza, the first
// player sees only their own save.
TEST_F(ListaZapisanychTest, AnotherPlayersSavesAreNeverListed) {
  Zapisz(2, 2, 0);
  const int ala = gracz;
  gracz = DodajOle();
  Zapisz(3, 1, 0);
  Zapisz(2, 0, 0);
  ListaZapisanych ola(*gra);
  ola.Otworz();
  EXPECT_EQ(ola.Wiersze(), (Wiersze{"typ X - poziom ŁATWY - nr 1", "typ ASTERISK - poziom ŚREDNI - nr 1002"}));
  gra->gracze().UstawIDGracza(ala);
  ListaZapisanych l(*gra);
  l.Otworz();
  EXPECT_EQ(l.Wiersze(), (Wiersze{"typ X - poziom TRUDNY - nr 2003"}));
}

TEST_F(ListaZapisanychTest, OpeningSwitchesKindDifficultyAndListAndPutsTheSavedPositionOnTheBoard) {
  Zapisz(9, 1, 1);  // SAMURAI, medium, the second board
  Zapisz(2, 2, 0);
  const auto zapisana = ZapisNaDysku(1, 9, 1);
  // A different kind is opened first, so every switch checked below is a real change.
  Otworz(5);  // a STANDARD easy game on the board
  ASSERT_EQ(stan().Rodzaj, 1);

  ListaZapisanych l(*gra);
  l.Otworz();
  ASSERT_EQ(l.Wiersze(), (Wiersze{"typ X - poziom TRUDNY - nr 2003", "typ SAMURAI - poziom ŚREDNI - nr 102"}));
  l.ZaznaczWiersz(1);
  l.Wybierz();

  EXPECT_TRUE(l.DoZamkniecia());
  EXPECT_EQ(stan().Rodzaj, 9);
  EXPECT_EQ(gra->Trudnosc(), 1);
  EXPECT_EQ(stan().KoniecListy, 1);  // the two medium SAMURAI boards
  EXPECT_EQ(stan().IDGry, 1);
  EXPECT_EQ(gra->lista()[1].NR_PLANSZY, 102);
  EXPECT_EQ(stan().EkranWyboru, 0);
  EXPECT_TRUE(stan().GraZapisana);
  EXPECT_EQ(model().Plansza, zapisana->Plansza);
  EXPECT_EQ(model().Notatki, zapisana->Notatki);
  const tarsel::TGracz& g = gra->Gracz();
  EXPECT_EQ(g.ost_rodz_sud, 9);
  EXPECT_EQ(g.sud_trudnosc[9], 1);
  EXPECT_EQ(g.sud_plansza[9][1], 1);
  EXPECT_EQ(GraczNaDysku().ost_rodz_sud, 9);  // kept should the game be killed
  EXPECT_EQ(GraczNaDysku().sud_trudnosc[9], 1);
  EXPECT_EQ(WpisNaDysku(1, 9, 1).IL_PROB, 2);  // opened when saved, and again now
}

// With no saves, nothing is selected, and selecting row 0 and choosing it changes nothing and
// shows no message.
TEST_F(ListaZapisanychTest, WithAnEmptyListOpenDoesNothing) {
  Otworz(3);
  const tarsel::StanGry przed = stan();
  ListaZapisanych l(*gra);
  l.Otworz();
  EXPECT_TRUE(l.Wiersze().empty());
  EXPECT_EQ(l.Zaznaczony(), -1);
  l.ZaznaczWiersz(0);
  l.Wybierz();
  EXPECT_FALSE(l.DoZamkniecia());
  EXPECT_EQ(stan().Rodzaj, przed.Rodzaj);
  EXPECT_EQ(stan().IDGry, przed.IDGry);
  EXPECT_EQ(stan().EkranWyboru, przed.EkranWyboru);
  EXPECT_TRUE(rozmowa.komunikaty.empty());
}

}  // namespace
