// Opening a board as a new or saved game, and what it leaves on disk.
#include <filesystem>

#include "game/teksty.h"
#include "gra_testowa.h"

using namespace tarsel;

TEST_F(GraTestowa, NowaGraPokazujePlanszeILiczyProbe) {
  Otworz(3);
  EXPECT_EQ(stan().EkranWyboru, 0);
  EXPECT_EQ(stan().IDGry, 3);
  EXPECT_EQ(gra->Gracz().sud_plansza[1][0], 3);
  EXPECT_EQ(stan().KoniecGry, 0);
  EXPECT_FALSE(gra->MoznaCofnac());
  EXPECT_FALSE(stan().MenuZapisz);
  EXPECT_TRUE(stan().MenuDrukuj);
  EXPECT_FALSE(stan().GraZapisana);
  EXPECT_EQ(gra->lista()[3].IL_PROB, 1);
  const WpisListy naDysku = WpisNaDysku(3);
  EXPECT_EQ(naDysku.IL_PROB, 1);
  EXPECT_EQ(naDysku.NR_GRACZA, gracz);
  // The solver prepared the candidates of the player's board.
  int zKandydatami = 0;
  for (const Pole& p : PustePola()) zKandydatami += model().Kandydaci[p.x][p.y] != 0;
  EXPECT_EQ(zKandydatami, static_cast<int>(PustePola().size()));
  EXPECT_TRUE(Powiedziane().komunikaty.empty());

  ASSERT_TRUE(gra->OtworzNowaGre(3));
  EXPECT_EQ(WpisNaDysku(3).IL_PROB, 2);
}

TEST_F(GraTestowa, ZaznaczenieOmijaStalePoleWLewymGornymRogu) {
  Otworz(0);
  ASSERT_EQ(model().Stale[0][0], 1);  // the fixture's first board gives (0, 0)
  const Pole oczekiwane = NastepnePole(model(), {0, 0});
  EXPECT_EQ((Pole{stan().ZaznaczoneX, stan().ZaznaczoneY}), oczekiwane);
  EXPECT_EQ(oczekiwane, (Pole{1, 0}));
}

TEST_F(GraTestowa, PozycjaPozaListaNicNieOtwiera) {
  Wybierz();
  for (int nr : {-1, Latwych, 1000}) {
    EXPECT_FALSE(gra->OtworzNowaGre(nr)) << nr;
    EXPECT_EQ(stan().EkranWyboru, 1);
  }
  Wybierz(1, 2);  // no hard board in the fixture
  EXPECT_EQ(stan().KoniecListy, -1);
  EXPECT_FALSE(gra->OtworzNowaGre(0));
  EXPECT_EQ(stan().EkranWyboru, 1);
}

TEST_F(GraTestowa, BrakPlikuPlanszMowiONimIZostawiaWybor) {
  Wybierz();
  const auto plik = foldery.Programu / "Plansza" / "plansza1.xml";
  const auto schowany = folder.Sciezka() / "plansza1.xml";
  std::filesystem::rename(plik, schowany);

  EXPECT_FALSE(gra->OtworzNowaGre(2));
  ASSERT_EQ(Powiedziane().komunikaty.size(), 1u);
  EXPECT_EQ(rozmowa.komunikaty[0],
            (RozmowaNagrywajaca::Komunikat{
                "Nie można znaleźć pliku PLANSZY: plansza1.xml.\n\rProszę ponownie zainstalować grę.", ZnakBlad}));
  EXPECT_EQ(stan().EkranWyboru, 1);
  EXPECT_EQ(stan().RodzajWczytany, 0);
  EXPECT_EQ(WpisNaDysku(2).IL_PROB, 0);

  // The next attempt reads the file again.
  std::filesystem::rename(schowany, plik);
  EXPECT_TRUE(gra->OtworzNowaGre(2));
  EXPECT_EQ(stan().EkranWyboru, 0);
  EXPECT_EQ(stan().RodzajWczytany, 1);
}

// The board file's tree is not kept through a game: the next board is read
// from the file again.
TEST_F(GraTestowa, PlikPlanszCzytanyOdNowaDlaKazdejPlanszy) {
  Otworz(1);
  std::filesystem::rename(foldery.Programu / "Plansza" / "plansza1.xml", folder.Sciezka() / "plansza1.xml");
  gra->NowaGra();
  ASSERT_EQ(stan().EkranWyboru, 1);
  EXPECT_FALSE(gra->OtworzNowaGre(2));
  ASSERT_EQ(Powiedziane().komunikaty.size(), 1u);
  EXPECT_EQ(rozmowa.komunikaty[0].tekst,
            "Nie można znaleźć pliku PLANSZY: plansza1.xml.\n\rProszę ponownie zainstalować grę.");
}

TEST_F(GraTestowa, UszkodzonaPlanszaNieZmieniaOtwartejGry) {
  Otworz(1);
  const auto r = Rozwiazanie();
  const Pole p = PustePola().front();
  Wpisz(p, r[p.x][p.y]);
  const Model przed = model();

  // Another kind's board file with a token that is not a number.
  folder.Zapisz("program/Plansza/plansza9.xml",
                "<PLANSZE><SUDOKU><DANE><NR_PLANSZY>1</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE>"
                "<PLANSZA><X_0>x.</X_0></PLANSZA></SUDOKU></PLANSZE>");
  rozmowa.odpowiedzi = {true};
  gra->NowaGra();
  Powiedziane();
  gra->WybierzRodzaj(9);
  EXPECT_THROW(gra->OtworzNowaGre(0), BladDanych);
  EXPECT_TRUE(DostepTestowy::Plansze(*gra).Dokument().Pusty());  // its tree is not kept
  EXPECT_EQ(stan().EkranWyboru, 1);
  EXPECT_EQ(model().Plansza, przed.Plansza);
  EXPECT_EQ(model().Kwadrat, przed.Kwadrat);
  EXPECT_EQ(WpisNaDysku(0, 9).IL_PROB, 0);
}

// An open whose statistics cannot be written counts no attempt, not even
// in the list the selection screen shows, and leaves the game as it was,
// for a new game and for a saved one.
TEST_F(GraTestowa, NieudaneOtwarcieNieLiczyProby) {
  Otworz(4);
  const auto r = Rozwiazanie();
  Wpisz(PustePola().front(), r[PustePola().front().x][PustePola().front().y]);
  gra->ZapiszGre();
  gra->NowaGra();
  ASSERT_EQ(stan().EkranWyboru, 1);
  const WpisListy przed = gra->lista()[4];
  const Model modelPrzed = model();
  // A folder where the statistics file was: it cannot be replaced.
  const auto plik = foldery.Danych / "Gra" / "gra1.xml";
  std::filesystem::remove(plik);
  std::filesystem::create_directory(plik);
  for (const bool zapisana : {false, true}) {
    SCOPED_TRACE(zapisana);
    EXPECT_THROW(zapisana ? gra->OtworzZapisanaGre(4) : gra->OtworzNowaGre(4), BladDanych);
    EXPECT_EQ(gra->lista()[4], przed);
    EXPECT_EQ(stan().EkranWyboru, 1);
    EXPECT_EQ(model().Plansza, modelPrzed.Plansza);
  }
}

TEST_F(GraTestowa, ZapisanaGraWracaZCzasemIPozycja) {
  Otworz(2);
  const auto r = Rozwiazanie();
  const auto puste = PustePola();
  Wpisz(puste[0], r[puste[0].x][puste[0].y]);
  gra->Zaznacz(puste[1]);
  gra->PrzelaczNotatke(4);
  gra->PrzelaczNotatke(2);
  for (int s = 0; s < 5; ++s) {
    zegar.teraz += 1000;
    gra->KlatkaNarysowana();
    gra->LiczCzas();
  }
  ASSERT_EQ(stan().CzasSesji, 5);
  gra->ZapiszGre();
  gra->NowaGra();
  EXPECT_EQ(stan().EkranWyboru, 1);

  // Reopened as a new game the board is fresh; from the save it is back.
  ASSERT_TRUE(gra->OtworzNowaGre(2));
  EXPECT_EQ(model().Plansza[puste[0].x][puste[0].y], 0);
  EXPECT_EQ(model().Notatki[puste[1].x][puste[1].y], "");
  gra->NowaGra();
  ASSERT_TRUE(gra->OtworzZapisanaGre(2));
  EXPECT_EQ(model().Plansza[puste[0].x][puste[0].y], r[puste[0].x][puste[0].y]);
  EXPECT_EQ(model().Notatki[puste[1].x][puste[1].y], "42");
  EXPECT_TRUE(stan().GraZapisana);
  EXPECT_EQ(stan().CzasZapisuBazowy, 5);
  EXPECT_EQ(stan().CzasBazowy, 5);
  EXPECT_EQ(gra->CzasRozgrywki(), 5);
  EXPECT_EQ(WpisNaDysku(2).IL_PROB, 3);
  EXPECT_FALSE(gra->MoznaCofnac());
}

TEST_F(GraTestowa, UruchomGreBierzeRodzajGraczaIZapisy) {
  struct Przypadek {
    int ost_rodz_sud;
    int rodzaj;
  };
  for (const Przypadek& p : {Przypadek{9, 9}, Przypadek{0, 1}, Przypadek{11, 1}, Przypadek{1, 1}}) {
    gra->Gracz().ost_rodz_sud = p.ost_rodz_sud;
    gra->UruchomGre();
    EXPECT_EQ(stan().Rodzaj, p.rodzaj) << p.ost_rodz_sud;
    EXPECT_GE(stan().KoniecListy, 0);
    EXPECT_TRUE(stan().MenuNowa && stan().MenuOdNowa);
    EXPECT_FALSE(stan().MenuWczytaj);
    EXPECT_FALSE(gra->MoznaCofnac() || gra->MoznaPowtorzyc());
  }
  ASSERT_TRUE(gra->OtworzNowaGre(1));
  Wpisz(PustePola()[0], 2);
  gra->ZapiszGre();
  gra->NowaGra();
  gra->UruchomGre();
  EXPECT_TRUE(stan().MenuWczytaj);
  // At the program's start the look waits for the window.
  gra->UruchomGre(true);
  EXPECT_FALSE(stan().MenuWczytaj);
  gra->SprawdzOdlozoneZapisy();
  EXPECT_TRUE(stan().MenuWczytaj);
  stan().MenuWczytaj = false;
  gra->SprawdzOdlozoneZapisy();
  EXPECT_FALSE(stan().MenuWczytaj) << "looked once";
}
