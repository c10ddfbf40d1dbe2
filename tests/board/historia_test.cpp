/*
 * Tests the undo history. Each test drives a Model and a Historia together, as the game does: the
 * board changes first and the change is recorded after it, so undo and redo have real values to
 * write back. The tests cover the text form of an entry, skipping a change that changes nothing,
 * how undo and redo move the position and report the cell, dropping the redo tail, notes restored
 * as whole texts, and the entry limit.
 */
#include <gtest/gtest.h>

#include "board/historia.h"

namespace tarsel {
namespace {

class HistoriaTest : public ::testing::Test {
 protected:
  // Sets a digit and records it, as the cell editing does.
  void Wpisz(int x, int y, int cyfra) {
    // The old value is read before the write, because undo puts back exactly the "before" text
    // stored in the entry.
    const int stara = m.Plansza[x][y];
    m.Plansza[x][y] = cyfra;
    h.ZapiszRuch(RuchCyfry, x, y, std::to_string(stara), std::to_string(cyfra));
  }

  Model m;
  Historia h;
};

TEST_F(HistoriaTest, TekstWpisu) {
  // The text form is the kind number, then (x,y), then old/new; an empty old notes text leaves
  // nothing before the slash.
  EXPECT_EQ(TekstRuchu({RuchCyfry, 3, 14, "0", "7"}), "1(3,14)0/7");
  EXPECT_EQ(TekstRuchu({RuchNotatek, 0, 2, "", "913"}), "2(0,2)/913");
}

// (The game still offers saving after it: Edycja.TaSamaCyfraWlaczaZapisBezRuchuDoCofniecia.)
TEST_F(HistoriaTest, TaSamaCyfraNieJestZapisywana) {
  m.Plansza[1][1] = 4;
  // The cell already holds 4, so old and new are both "4"; nothing is stored and the position
  // stays at 0.
  Wpisz(1, 1, 4);
  EXPECT_EQ(h.Wpisy().size(), 0u);
  EXPECT_EQ(h.PozycjaHistorii(), 0u);
}

TEST_F(HistoriaTest, CofnijIPowtorzPrzesuwajaZaznaczenie) {
  Wpisz(1, 2, 5);
  Wpisz(3, 4, 6);
  auto krok = h.CofnijRuch(m);
  EXPECT_TRUE(krok.dalej);
  EXPECT_EQ(krok.pole, (Pole{3, 4}));
  EXPECT_EQ(m.Plansza[3][4], 0);
  EXPECT_EQ(h.PozycjaHistorii(), 1u);

  krok = h.CofnijRuch(m);
  // dalej turns false once undo reaches position 0, yet the cell just undone is still reported.
  EXPECT_FALSE(krok.dalej) << "down to position 0";
  EXPECT_EQ(krok.pole, (Pole{1, 2}));
  EXPECT_EQ(h.PozycjaHistorii(), 0u);
  EXPECT_EQ(m.Plansza[1][2], 0);

  // At position 0 there is nothing to undo, so nothing is applied.
  krok = h.CofnijRuch(m);
  EXPECT_FALSE(krok.zastosowano);

  krok = h.PowtorzRuch(m);
  EXPECT_TRUE(krok.dalej);
  EXPECT_EQ(h.PozycjaHistorii(), 1u);
  EXPECT_EQ(m.Plansza[1][2], 5);
  krok = h.PowtorzRuch(m);
  EXPECT_FALSE(krok.dalej);
  EXPECT_EQ(krok.pole, (Pole{3, 4}));
  EXPECT_EQ(m.Plansza[3][4], 6);
  krok = h.PowtorzRuch(m);
  EXPECT_FALSE(krok.zastosowano);
}

TEST_F(HistoriaTest, NowyRuchPoCofnieciuUsuwaOgon) {
  Wpisz(0, 0, 1);
  Wpisz(0, 1, 2);
  h.CofnijRuch(m);
  // The new change is made at position 1, so it replaces the undone entry for (0,1) and leaves
  // nothing to redo.
  Wpisz(5, 5, 9);
  ASSERT_EQ(h.Wpisy().size(), 2u);
  EXPECT_EQ(TekstRuchu(h.Wpisy()[1]), "1(5,5)0/9");
  EXPECT_FALSE(h.PowtorzRuch(m).zastosowano);
}

TEST_F(HistoriaTest, NotatkiCofaneCalymTekstem) {
  m.Notatki[2][2] = "93";
  h.ZapiszRuch(RuchNotatek, 2, 2, "93", "931");
  m.Notatki[2][2] = "931";
  h.CofnijRuch(m);
  EXPECT_EQ(m.Notatki[2][2], "93");
  h.PowtorzRuch(m);
  EXPECT_EQ(m.Notatki[2][2], "931");
}

TEST_F(HistoriaTest, TysiacWpisowNajstarszyWypada) {
  // 1001 changes go past the Limit of 1000 by one. The first change is 0 to 1, so the oldest entry
  // left is the second change, 1 to 2.
  for (int i = 0; i < 1001; ++i) Wpisz(0, 0, i % 2 == 0 ? 1 : 2);  // 0->1, 1->2, 2->1, ...
  ASSERT_EQ(h.Wpisy().size(), Historia::Limit);
  EXPECT_EQ(h.PozycjaHistorii(), Historia::Limit);
  EXPECT_EQ(TekstRuchu(h.Wpisy().front()), "1(0,0)1/2") << "the first change was dropped";
  int cofniete = 0;
  while (h.CofnijRuch(m).zastosowano) ++cofniete;
  EXPECT_EQ(cofniete, 1000);
  // Undoing all 1000 kept entries stops at the value 1, which the dropped first change wrote.
  EXPECT_EQ(m.Plansza[0][0], 1) << "the oldest change cannot be undone";
}

TEST_F(HistoriaTest, WyczyscHistorie) {
  Wpisz(0, 0, 1);
  h.WyczyscHistorie();
  EXPECT_EQ(h.PozycjaHistorii(), 0u);
  EXPECT_TRUE(h.Wpisy().empty());
}

}  // namespace
}  // namespace tarsel
