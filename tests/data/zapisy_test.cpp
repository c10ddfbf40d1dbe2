/*
 * Exercises PlikZapisow, the players' saved positions, against a test profile: each test opens the
 * board file plansza1.xml and selects its boards, then opens, repairs and selects gra_tl1.xml. The
 * helpers below write player records as XML text, each column X_0 to X_20 as dot-separated tokens.
 * Most checks compare the whole file text, or the Plansza and Notatki layers of a Model. Loading
 * is all or nothing: a bad token or position throws BladDanych, and neither the model nor the file
 * changes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "board/model.h"
#include "data/plik_plansz.h"
#include "data/zapisy.h"
#include "plansze_testowe.h"
#include "profil_testowy.h"
#include "rozmowa_nagrywajaca.h"
#include "wyprowadzone_pliki.h"

using namespace tarsel;

namespace {

// A row text of 21 tokens, those not given empty.
std::string Wiersz21(const std::map<int, std::string>& tokeny) {
  // Tokens are joined by '.', so a missing token leaves an empty field between dots; for {0:"5",
  // 2:"4"} the text is "5..4" followed by 18 more dots.
  std::string tekst;
  for (int y = 0; y < Bok; ++y) {
    if (y > 0) tekst += '.';
    if (tokeny.contains(y)) tekst += tokeny.at(y);
  }
  return tekst;
}

// An element of 21 rows X_0 .. X_20, the given ones from the map.
std::string Wiersze(const std::string& nazwa, const std::map<int, std::map<int, std::string>>& kolumny) {
  std::string tresc;
  // Columns missing from the map still get their element as an all-dot row, so every record
  // carries all columns.
  for (int x = 0; x < Bok; ++x)
    tresc += plansze_testowe::Element("X_" + std::to_string(x), Wiersz21(kolumny.contains(x) ? kolumny.at(x)
                                                                                              : std::map<int, std::string>{}));
  return plansze_testowe::Element(nazwa, tresc);
}

// Board 11 is the easy board of fixtures/rekordy, with the givens 5 at
// (0,0), 3 at (0,1) and 7 at (4,1).
const std::string DanePlanszy11 = "<DANE><NR_PLANSZY>11</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE>";

class ZapisyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ASSERT ends the test here, before the saved-games file is touched, when the board file
    // does not open.
    ASSERT_EQ(plansze.OtworzPlikPlansz(profil.foldery.Programu, "plansza1.xml", rozmowa), Otwarty);
    plansze.WybierzPlansze(true, false, false);
    Otworz();
  }

  void Otworz() {
    // The result of OtworzPlikZapisow goes straight into NaprawPlikZapisow, so every opening
    // includes the repair.
    zapisy.NaprawPlikZapisow(profil.foldery, 1, zapisy.OtworzPlikZapisow(profil.foldery, "gra_tl1.xml"));
    zapisy.WybierzZapisy(true, false, false);
  }

  // gra_tl1.xml with one easy board 11 whose content after DANE is given.
  void ZapiszPlanszeGracza(const std::string& rekordy) {
    // ZapiszGra replaces the whole file, and Otworz follows so the tests read the new text through
    // a fresh opening.
    profil.ZapiszGra("gra_tl1.xml", "<PLANSZE><SUDOKU>" + DanePlanszy11 + rekordy + "</SUDOKU></PLANSZE>");
    Otworz();
  }

  // Board 11 as the board file loads it, with digits and notes in cells
  // that are not givens.
  Model Wczytana() {
    Model m;
    WyczyscPlansze(m);
    plansze.WczytajPlansze(0, m);
    return m;
  }

  Model Rozegrana(int cyfra) {
    Model m = Wczytana();
    // (0,2) and (8,8) are not givens of board 11, and the note at (20,20) reaches the last row and
    // column, so the far end of each X_ element is written and read.
    m.Plansza[0][2] = cyfra;
    m.Plansza[8][8] = 9;
    m.Notatki[2][3] = "178";
    m.Notatki[20][20] = "5";
    return m;
  }

  ProfilTestowy profil;
  RozmowaNagrywajaca rozmowa;
  PlikPlansz plansze;
  PlikZapisow zapisy;
};

// The record of Rozegrana(cyfra) as the file holds it.
std::string RekordRozegranej(int gracz, int cyfra) {
  // Mirrors Rozegrana: column 0 holds the givens 5 and 3 beside the played digit, column 4 holds
  // the given 7, and only the cells set there hold notes.
  return plansze_testowe::Element(
      "GRACZ", plansze_testowe::Element("NR_GRACZA", std::to_string(gracz)) +
                   Wiersze("PLANSZA", {{0, {{0, "5"}, {1, "3"}, {2, std::to_string(cyfra)}}}, {4, {{1, "7"}}}, {8, {{8, "9"}}}}) +
                   Wiersze("NOTATKI", {{2, {{3, "178"}}}, {20, {{20, "5"}}}}));
}

}  // namespace

TEST_F(ZapisyTest, ZapisIOdczytPozycji) {
  const Model m = Rozegrana(4);
  zapisy.ZapiszPlansze(0, 5, m);
  // Compared as whole text, so the record's place in the file and its exact layout are checked,
  // not only its values.
  EXPECT_EQ(profil.Xml("gra_tl1.xml"),
            ZWstawionym(Zapisy1, "<NR_PLANSZY>11</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE>", RekordRozegranej(5, 4)));
  // A column without digits or notes is 20 dots.
  EXPECT_NE(RekordRozegranej(5, 4).find("<X_1>" + std::string(20, '.') + "</X_1>"), std::string::npos);

  Model wczytana = Wczytana();
  zapisy.WczytajZapisanaPlansze(0, 5, wczytana);
  // Givens, played digits and notes all come back equal when loaded into a freshly loaded board.
  EXPECT_EQ(wczytana.Plansza, m.Plansza);
  EXPECT_EQ(wczytana.Notatki, m.Notatki);
  EXPECT_EQ(wczytana.Stale, m.Stale);
}

TEST_F(ZapisyTest, StaleZachowujaCyfreZPlikuPlansz) {
  // Tokens of the givens (0,0) and (0,1) differ from the board file or are
  // not digits at all: they are not read.
  ZapiszPlanszeGracza("<GRACZ><NR_GRACZA>5</NR_GRACZA>" + Wiersze("PLANSZA", {{0, {{0, "9"}, {1, "x"}, {2, "4"}}}}) +
                      Wiersze("NOTATKI", {{0, {{0, "12"}}}}) + "</GRACZ>");
  // Notes are read even at a given: NOTATKI gives "12" at (0,0), while the PLANSZA tokens there
  // are dropped.
  Model m = Wczytana();
  zapisy.WczytajZapisanaPlansze(0, 5, m);
  EXPECT_EQ(m.Plansza[0][0], 5);
  EXPECT_EQ(m.Plansza[0][1], 3);
  EXPECT_EQ(m.Plansza[0][2], 4);
  EXPECT_EQ(m.Plansza[4][1], 7);
  EXPECT_EQ(m.Notatki[0][0], "12");
}

TEST_F(ZapisyTest, BezZapisanejPozycjiPolaSaPuste) {
  const std::string przypadki[] = {
      "",
      "<GRACZ><NR_GRACZA>7</NR_GRACZA>" + Wiersze("PLANSZA", {{5, {{5, "6"}}}}) + "</GRACZ>",
      "<GRACZ><NR_GRACZA>5</NR_GRACZA></GRACZ>",
      "<GRACZ><NR_GRACZA>5</NR_GRACZA><PLANSZA/><NOTATKI></NOTATKI></GRACZ>",
  };
  // pusta is the board with nothing saved. Every case starts from Rozegrana(4), so matching pusta
  // shows the load also cleared the played digits and notes: for a record of player 7, a record
  // without rows, or one with empty rows.
  const Model pusta = Wczytana();
  for (const std::string& rekordy : przypadki) {
    SCOPED_TRACE(rekordy);
    ZapiszPlanszeGracza(rekordy);
    Model m = Rozegrana(4);
    zapisy.WczytajZapisanaPlansze(0, 5, m);
    EXPECT_EQ(m.Plansza, pusta.Plansza);
    EXPECT_EQ(m.Notatki, pusta.Notatki);
  }
}

TEST_F(ZapisyTest, ZapisUzupelniaRekordBezPlanszyINotatek) {
  ZapiszPlanszeGracza("<GRACZ><NR_GRACZA>5</NR_GRACZA></GRACZ>");
  // The record without PLANSZA and NOTATKI gets both and ends exactly like a record written from
  // scratch.
  zapisy.ZapiszPlansze(0, 5, Rozegrana(2));
  EXPECT_EQ(profil.Xml("gra_tl1.xml"), "<PLANSZE><SUDOKU>" + DanePlanszy11 + RekordRozegranej(5, 2) + "</SUDOKU></PLANSZE>");
}

TEST_F(ZapisyTest, DwochGraczyNaJednejPlanszy) {
  zapisy.ZapiszPlansze(0, 5, Rozegrana(1));
  zapisy.ZapiszPlansze(0, 7, Rozegrana(2));
  // Player 5 saved a second time: his record is rewritten where it stands, so record 5 still comes
  // before record 7.
  zapisy.ZapiszPlansze(0, 5, Rozegrana(3));
  EXPECT_EQ(profil.Xml("gra_tl1.xml"), ZWstawionym(Zapisy1, "<NR_PLANSZY>11</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE>",
                                             RekordRozegranej(5, 3) + RekordRozegranej(7, 2)));
  for (const auto& [gracz, cyfra] : {std::pair{5, 3}, std::pair{7, 2}}) {
    SCOPED_TRACE(gracz);
    Model m = Wczytana();
    zapisy.WczytajZapisanaPlansze(0, gracz, m);
    EXPECT_EQ(m.Plansza, Rozegrana(cyfra).Plansza);
  }
}

TEST_F(ZapisyTest, BlednaCyfraNieZmieniaModelu) {
  const struct {
    std::map<int, std::string> kolumna3;
    std::string fragment;
  } przypadki[] = {
      {{{0, "x"}}, "Zapisana plansza na pozycji 0, PLANSZA/X_3, pole 0: 'x' nie jest poprawną liczbą całkowitą."},
      {{{1, "1"}, {6, "10"}}, "PLANSZA/X_3, pole 6: wartość 10 nie jest cyfrą od 0 do 9."},
      {{{6, "-1"}}, "PLANSZA/X_3, pole 6: wartość -1 nie jest cyfrą od 0 do 9."},
      {{{20, "99999999999"}}, "PLANSZA/X_3, pole 20: '99999999999' przekracza zakres liczby całkowitej."},
      {{{20, "."}}, "PLANSZA/X_3, pole 20: '.' nie jest poprawną liczbą całkowitą."},
  };
  // Each case puts a valid 8 at (0,2) in column 0, ahead of the bad token in column 3, so a
  // partial load would show. The model must still equal Rozegrana(4), whose (0,2) is 4. For
  // {1:"1", 6:"10"}, field 1 reads fine and field 6 raises the error.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.fragment);
    ZapiszPlanszeGracza("<GRACZ><NR_GRACZA>5</NR_GRACZA>" + Wiersze("PLANSZA", {{0, {{2, "8"}}}, {3, p.kolumna3}}) +
                        Wiersze("NOTATKI", {{0, {{0, "9"}}}}) + "</GRACZ>");
    const Model przed = Rozegrana(4);
    Model m = przed;
    try {
      zapisy.WczytajZapisanaPlansze(0, 5, m);
      ADD_FAILURE() << "no error";
    } catch (const BladDanych& blad) {
      EXPECT_NE(std::string(blad.what()).find(p.fragment), std::string::npos) << blad.what();
    }
    EXPECT_EQ(m.Plansza, przed.Plansza);
    EXPECT_EQ(m.Notatki, przed.Notatki);
  }
}

TEST_F(ZapisyTest, RekordZWybranaPlanszaWSrodkuNieJestZapisywany) {
  // Player 5's PLANSZA/X_0 holds an easy board, selected too: writing the
  // rows would drop it.
  ZapiszPlanszeGracza(
      "<GRACZ><NR_GRACZA>5</NR_GRACZA><PLANSZA><X_0><SUDOKU>" + DanePlanszy11 + "</SUDOKU></X_0></PLANSZA></GRACZ>");
  // Two boards are selected: board 11 itself and the one nested in player 5's X_0.
  ASSERT_EQ(zapisy.LiczbaWybranych(), 2);
  const std::string przed = profil.Xml("gra_tl1.xml");
  // The save throws before writing anything, so the file text stays the same.
  ASSERT_THROW(zapisy.ZapiszPlansze(0, 5, Rozegrana(4)), BladDanych);
  EXPECT_EQ(profil.Xml("gra_tl1.xml"), przed);
  Model m = Wczytana();
  // Position 1 is the nested board; player 5's load there gives the digits of a fresh load of
  // board 11.
  zapisy.WczytajZapisanaPlansze(1, 5, m);
  EXPECT_EQ(m.Plansza, Wczytana().Plansza);
}

TEST_F(ZapisyTest, PozycjaPozaWyboremJestOdrzucana) {
  const Model przed = Rozegrana(4);
  // A PlikZapisow that was never opened has nothing selected, so even position 0 is refused.
  PlikZapisow nieotwarty;
  Model m = przed;
  EXPECT_THROW(nieotwarty.WczytajZapisanaPlansze(0, 5, m), BladDanych);
  EXPECT_THROW(nieotwarty.ZapiszPlansze(0, 5, m), BladDanych);
  // With one board selected, 1 is already past the end; the negative and extreme values are
  // refused the same way.
  for (int pozycja : {-1, 1, 1001, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(pozycja);
    EXPECT_THROW(zapisy.WczytajZapisanaPlansze(pozycja, 5, m), BladDanych);
    EXPECT_THROW(zapisy.ZapiszPlansze(pozycja, 5, m), BladDanych);
  }
  // None of the refused calls changed the model or the file.
  EXPECT_EQ(m.Plansza, przed.Plansza);
  EXPECT_EQ(m.Notatki, przed.Notatki);
  EXPECT_EQ(profil.Xml("gra_tl1.xml"), Zapisy1);
}
