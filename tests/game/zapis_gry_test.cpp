// Saving a game: the replacement question, the history, the files.
#include "game/teksty.h"
#include "gra_testowa.h"

using namespace tarsel;

// With no move since opening, ZapiszGre writes nothing: the disk's save count stays 0 and the game
// is not marked saved.
TEST_F(GraTestowa, ZapisBezRuchuNicNieRobi) {
  Otworz(4);
  gra->ZapiszGre();
  EXPECT_EQ(WpisNaDysku(4).IL_ZAPISOW, 0);
  EXPECT_FALSE(stan().GraZapisana);

  const auto r = Rozwiazanie();
  const Pole p = PustePola().front();
  // One right digit in the first empty cell is a move, so the next save counts 1.
  Wpisz(p, r[p.x][p.y]);
  gra->ZapiszGre();
  EXPECT_EQ(WpisNaDysku(4).IL_ZAPISOW, 1);
  gra->ZapiszGre();  // right after a save: no question, nothing written
  EXPECT_TRUE(Powiedziane().pytania.empty());
  EXPECT_EQ(WpisNaDysku(4).IL_ZAPISOW, 1);
}

TEST_F(GraTestowa, ZapisZapisujePozycjeICzyściHistorie) {
  Otworz(4);
  const auto r = Rozwiazanie();
  const auto puste = PustePola();
  Wpisz(puste[0], r[puste[0].x][puste[0].y]);
  gra->Zaznacz(puste[1]);
  // Note 7 toggled on the selected second empty cell, so the saved Notatki must carry it.
  gra->PrzelaczNotatke(7);
  // The session's 12 s are expected back as CZAS_OST_ZAPIS in the disk entry.
  stan().CzasSesji = 12;

  gra->ZapiszGre();
  // A first save asks nothing, so no question waits in the outbox.
  EXPECT_TRUE(gra->skrzynka().Pusta());
  EXPECT_TRUE(stan().GraZapisana);
  EXPECT_TRUE(stan().MenuWczytaj);
  EXPECT_FALSE(stan().MenuZapisz);
  EXPECT_FALSE(gra->MoznaCofnac());
  EXPECT_FALSE(gra->MoznaPowtorzyc());
  // Saving empties the history: nothing to undo or redo and position 0.
  EXPECT_EQ(gra->historia().PozycjaHistorii(), 0u);
  const WpisListy naDysku = WpisNaDysku(4);
  EXPECT_EQ(naDysku.IL_ZAPISOW, 1);
  EXPECT_EQ(naDysku.CZAS_OST_ZAPIS, 12);
  const auto zapis = ZapisNaDysku(4);
  EXPECT_EQ(zapis->Plansza, model().Plansza);
  EXPECT_EQ(zapis->Notatki, model().Notatki);
}

TEST_F(GraTestowa, DrugiZapisPytaOZastapienie) {
  Otworz(5);
  const auto r = Rozwiazanie();
  const auto puste = PustePola();
  Wpisz(puste[0], r[puste[0].x][puste[0].y]);
  gra->ZapiszGre();
  // This move after the save makes the game unsaved, so the next save asks whether to replace.
  Wpisz(puste[1], r[puste[1].x][puste[1].y]);

  // Cancelled: nothing written, the move can still be undone.
  rozmowa.odpowiedzi = {false};
  gra->ZapiszGre();
  ASSERT_EQ(Powiedziane().pytania, std::vector<std::string>{std::string(teksty::CzyZastapicZapis)});
  EXPECT_TRUE(gra->skrzynka().Pusta());
  EXPECT_TRUE(gra->MoznaCofnac());
  // Position 1: the save emptied the history and only this later move is in it.
  EXPECT_EQ(gra->historia().PozycjaHistorii(), 1u);
  EXPECT_EQ(WpisNaDysku(5).IL_ZAPISOW, 1);
  // The disk still holds the first save, with puste[1] empty.
  EXPECT_EQ(ZapisNaDysku(5)->Plansza[puste[1].x][puste[1].y], 0);

  // Answered yes: replaced.
  rozmowa.odpowiedzi = {true};
  gra->ZapiszGre();
  // ZapiszGre only queues the question; the count stays 1 until Powiedziane() gives the yes, and
  // then it is 2.
  EXPECT_EQ(WpisNaDysku(5).IL_ZAPISOW, 1) << "saved only on the answer";
  EXPECT_EQ(Powiedziane().pytania.size(), 2u);
  EXPECT_FALSE(gra->MoznaCofnac());
  EXPECT_EQ(WpisNaDysku(5).IL_ZAPISOW, 2);
  EXPECT_EQ(ZapisNaDysku(5)->Plansza[puste[1].x][puste[1].y], r[puste[1].x][puste[1].y]);
}

TEST_F(GraTestowa, NieudanyZapisZostawiaHistorie) {
  Otworz(6);
  const auto r = Rozwiazanie();
  const Pole p = PustePola().front();
  Wpisz(p, r[p.x][p.y]);
  // A folder where the saved-games file was: it cannot be replaced.
  const auto plik = foldery.Danych / "Gra" / "gra_tl1.xml";
  std::filesystem::remove(plik);
  std::filesystem::create_directory(plik);
  EXPECT_THROW(gra->ZapiszGre(), BladDanych);
  EXPECT_TRUE(gra->MoznaCofnac());
  EXPECT_FALSE(stan().GraZapisana);
  // Both the list entry in memory and the one on disk keep 0 saves.
  EXPECT_EQ(gra->lista()[6].IL_ZAPISOW, 0);
  EXPECT_EQ(WpisNaDysku(6).IL_ZAPISOW, 0);
}

TEST_F(GraTestowa, ZapiszCzasPrzyWyjsciuIZaczynaniuOdNowa) {
  Otworz(7);
  stan().CzasSesji = 30;
  // ZapiszCzas moves the session's 30 s into the entry's CZAS on disk and zeroes CzasSesji.
  gra->ZapiszCzas();
  EXPECT_EQ(stan().CzasSesji, 0);
  EXPECT_EQ(WpisNaDysku(7).CZAS, 30);
  EXPECT_EQ(WpisNaDysku(7).CZAS_OST_ZAPIS, 0);  // never saved

  ASSERT_TRUE(gra->OtworzNowaGre(7));
  // Reopening the board starts from the stored 30 s.
  EXPECT_EQ(stan().CzasBazowy, 30);
  stan().CzasSesji = 9;
  gra->ZacznijOdNowa();
  // ZacznijOdNowa adds the session's 9 s to the base: 30 + 9 = 39, also written to disk as CZAS.
  EXPECT_EQ(stan().CzasBazowy, 39);
  EXPECT_EQ(stan().CzasSesji, 0);
  const WpisListy naDysku = WpisNaDysku(7);
  EXPECT_EQ(naDysku.CZAS, 39);
  // Three tries, one for each start of board 7: Otworz, OtworzNowaGre and ZacznijOdNowa.
  EXPECT_EQ(naDysku.IL_PROB, 3);
}

TEST_F(GraTestowa, ZamkniecieZapisujeGraczaICzas) {
  // Whether the window may close, once the question was answered.
  const auto zamknij = [this] {
    bool zamknieta = false;
    gra->ZamknijGre([&zamknieta] { zamknieta = true; });
    // The flag is read after Powiedziane(), so a close that waits on the answer to a question is
    // counted.
    Powiedziane();
    return zamknieta;
  };
  // The selection screen: nothing asked, no time committed.
  Wybierz();
  gra->UstawIDGry(6);
  EXPECT_TRUE(zamknij());
  EXPECT_TRUE(rozmowa.pytania.empty());
  {
    // A fresh PlikGraczy reads the file again, so the check sees what closing wrote to disk: the
    // game 6 set by UstawIDGry.
    PlikGraczy naDysku(foldery);
    naDysku.NaprawPlikGraczy(naDysku.OtworzPlikGraczy());
    naDysku.WczytajGraczy();
    EXPECT_EQ(naDysku.Gracz(gracz).sud_plansza[1][0], 6);
  }

  // Unsaved moves: cancel keeps the game, yes commits the time.
  ASSERT_TRUE(gra->OtworzNowaGre(6));
  Wpisz(PustePola()[0], 1);
  stan().CzasSesji = 8;
  rozmowa.odpowiedzi = {false};
  EXPECT_FALSE(zamknij());
  EXPECT_EQ(rozmowa.pytania.back(), "Gra nie jest zapisana.\r\nCzy mimo to wyjść z programu?");
  // Cancelled: the session's 8 s are not written.
  EXPECT_EQ(WpisNaDysku(6).CZAS, 0);
  rozmowa.odpowiedzi = {true};
  EXPECT_TRUE(zamknij());
  EXPECT_EQ(WpisNaDysku(6).CZAS, 8);

  // A finished board asks nothing.
  stan().KoniecGry = KoniecGryKoniec;
  EXPECT_TRUE(zamknij());
  // Still the two questions from the earlier closes; the finished board added none.
  EXPECT_EQ(rozmowa.pytania.size(), 2u);
}
