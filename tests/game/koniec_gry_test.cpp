// Finishing a board, giving up, the solvability check and hints.
#include "game/teksty.h"
#include "gra_testowa.h"

using namespace tarsel;

namespace {

using Komunikat = RozmowaNagrywajaca::Komunikat;

Komunikat K(std::string_view tekst, int znak) { return {std::string(tekst), znak}; }

// What waits in the outbox, as messages.
std::vector<Komunikat> WSkrzynce(const Gra& gra) {
  std::vector<Komunikat> w;
  for (const Skrzynka::Wpis& e : gra.skrzynka().Wpisy()) {
    EXPECT_FALSE(e.pytanie) << e.tekst;
    w.push_back({e.tekst, e.znak});
  }
  return w;
}

}  // namespace

TEST_F(GraTestowa, UkonczonaPlanszaToBrawoRaz) {
  Otworz(8);
  const auto r = Rozwiazanie();
  const auto puste = PustePola();
  for (std::size_t i = 0; i + 1 < puste.size(); ++i) Wpisz(puste[i], r[puste[i].x][puste[i].y]);
  EXPECT_TRUE(Powiedziane().komunikaty.empty());
  EXPECT_EQ(stan().KoniecGry, 0);

  // A wrong last digit: full with a conflict, not reported.
  const Pole ostatnie = puste.back();
  Wpisz(ostatnie, ZlaCyfra(r, ostatnie));
  EXPECT_TRUE(Powiedziane().komunikaty.empty());
  EXPECT_EQ(stan().KoniecGry, 0);

  // The last digit: "BRAWO" waits in the outbox, no box has opened yet.
  Wpisz(ostatnie, r[ostatnie.x][ostatnie.y]);
  EXPECT_TRUE(rozmowa.komunikaty.empty());
  EXPECT_EQ(WSkrzynce(*gra), std::vector<Komunikat>{K(teksty::Brawo, ZnakBrak)});
  EXPECT_FALSE(gra->skrzynka().Wpisy()[0].nadPlansza) << "the board keeps its selection behind it";
  EXPECT_EQ(stan().KoniecGry, KoniecGryKoniec);
  EXPECT_FALSE(stan().MenuZapisz);
  EXPECT_FALSE(stan().MenuDrukuj);
  EXPECT_EQ(WpisNaDysku(8).IL_SUKCESOW, 1);
  EXPECT_EQ(Powiedziane().komunikaty, std::vector<Komunikat>{K(teksty::Brawo, ZnakBrak)});
  EXPECT_TRUE(gra->skrzynka().Pusta());

  // Over: values are refused, a hint finishes nothing again.
  Wpisz(ostatnie, 0);
  EXPECT_EQ(model().Plansza[ostatnie.x][ostatnie.y], r[ostatnie.x][ostatnie.y]);
  gra->GraZakonczona(2);
  EXPECT_EQ(Powiedziane().komunikaty.size(), 1u);
  EXPECT_EQ(WpisNaDysku(8).IL_SUKCESOW, 1);
}

TEST_F(GraTestowa, PoddanieNaRozwiazywalnejPokazujeRozwiazanieStalych) {
  Otworz(9);
  const auto r = Rozwiazanie();
  const Pole p = PustePola().front();
  gra->Zaznacz(p);
  gra->PrzelaczNotatke(5);

  rozmowa.odpowiedzi = {false};
  gra->PoddajeSie();
  Powiedziane();
  EXPECT_EQ(stan().KoniecGry, 0);
  EXPECT_EQ(WpisNaDysku(9).IL_PODDAN, 0);

  // The question waits in the outbox; the yes gives up.
  rozmowa.odpowiedzi = {true};
  gra->PoddajeSie();
  ASSERT_EQ(gra->skrzynka().Wpisy().size(), 1u);
  EXPECT_TRUE(gra->skrzynka().Wpisy()[0].pytanie);
  EXPECT_EQ(stan().KoniecGry, 0);
  EXPECT_EQ(Powiedziane().pytania,
            (std::vector<std::string>{std::string(teksty::CzyPoddac), std::string(teksty::CzyPoddac)}));
  EXPECT_EQ(model().Plansza, r);
  EXPECT_EQ(stan().KoniecGry, KoniecGryKoniec);
  EXPECT_FALSE(stan().MenuZapisz);
  EXPECT_FALSE(stan().MenuDrukuj);
  EXPECT_EQ(WpisNaDysku(9).IL_PODDAN, 1);
  EXPECT_TRUE(gra->skrzynka().Pusta());
}

TEST_F(GraTestowa, PoddanieNaNierozwiazywalnejPrzeladowujePlansze) {
  Otworz(10);
  const auto r = Rozwiazanie();
  const auto puste = PustePola();
  Wpisz(puste[0], ZlaCyfra(r, puste[0]));
  Wpisz(puste[1], ZlaCyfra(r, puste[1]));
  gra->Zaznacz(puste[2]);
  gra->PrzelaczNotatke(3);
  stan().CzasSesji = 17;

  // Cancelled at the second question: the position stays.
  rozmowa.odpowiedzi = {true, false};
  gra->PoddajeSie();
  EXPECT_EQ(Powiedziane().pytania.back(), teksty::CzyPodacRozwiazanie);
  EXPECT_EQ(stan().KoniecGry, 0);
  EXPECT_EQ(model().Plansza[puste[0].x][puste[0].y], ZlaCyfra(r, puste[0]));

  rozmowa.odpowiedzi = {true, true};
  gra->PoddajeSie();
  Powiedziane();
  EXPECT_EQ(model().Plansza, r);
  EXPECT_EQ(model().Notatki[puste[2].x][puste[2].y], "");  // reloaded
  EXPECT_EQ(stan().KoniecGry, KoniecGryKoniec);
  EXPECT_FALSE(gra->MoznaCofnac());
  const WpisListy naDysku = WpisNaDysku(10);
  EXPECT_EQ(naDysku.IL_PODDAN, 1);
  EXPECT_EQ(naDysku.CZAS, 17);
}

TEST_F(GraTestowa, SprawdzenieMowiCzyDaSieRozwiazac) {
  Otworz(11);
  const auto r = Rozwiazanie();
  gra->CzySudokuJestDoRozwiazania();
  Wpisz(PustePola()[0], ZlaCyfra(r, PustePola()[0]));
  gra->CzySudokuJestDoRozwiazania();
  // Both about the board: the selection hides while they are up.
  ASSERT_EQ(gra->skrzynka().Wpisy().size(), 2u);
  EXPECT_TRUE(gra->skrzynka().Wpisy()[0].nadPlansza);
  EXPECT_TRUE(gra->skrzynka().Wpisy()[1].nadPlansza);
  EXPECT_EQ(Powiedziane().komunikaty,
            (std::vector<Komunikat>{K(teksty::DoRozwiazania, ZnakSukces), K(teksty::NieDoRozwiazania, ZnakBlad)}));
  EXPECT_TRUE(gra->skrzynka().Pusta());
}

TEST_F(GraTestowa, PodpowiedziWpisujaRozwiazanieIMoznaJeCofnac) {
  Otworz(12);
  const auto r = Rozwiazanie();
  const auto puste = PustePola();

  gra->Zaznacz(puste[3]);
  gra->PokazWZaznaczonymPolu();
  EXPECT_EQ(model().Plansza[puste[3].x][puste[3].y], r[puste[3].x][puste[3].y]);
  EXPECT_TRUE(gra->MoznaCofnac());
  EXPECT_TRUE(stan().MenuZapisz);

  const Model przed = model();
  gra->PokazWLosowymPolu();
  int zmienione = 0;
  for (const Pole& p : puste)
    if (model().Plansza[p.x][p.y] != przed.Plansza[p.x][p.y]) {
      ++zmienione;
      EXPECT_EQ(model().Plansza[p.x][p.y], r[p.x][p.y]);
      EXPECT_EQ((Pole{stan().ZaznaczoneX, stan().ZaznaczoneY}), p);
    }
  EXPECT_EQ(zmienione, 1);

  gra->Cofnij();
  EXPECT_EQ(model().Plansza, przed.Plansza);
  EXPECT_TRUE(Powiedziane().komunikaty.empty());
}

// A hint on a given changes nothing on the board and records no move, but
// the game menu offers saving all the same.
TEST_F(GraTestowa, PodpowiedzWPoluStalymWlaczaZapis) {
  Otworz(12);
  Pole dana{-1, -1};
  for (int x = 0; x < Bok && dana.x < 0; ++x)
    for (int y = 0; y < Bok && dana.x < 0; ++y)
      if (model().Zywe(x, y) && model().Stale[x][y] == 1) dana = {x, y};
  ASSERT_GE(dana.x, 0);
  ASSERT_FALSE(stan().MenuZapisz);
  const Model przed = model();
  gra->Zaznacz(dana);
  gra->PokazWZaznaczonymPolu();
  EXPECT_EQ(model().Plansza, przed.Plansza);
  EXPECT_EQ(gra->historia().PozycjaHistorii(), 0u);
  EXPECT_TRUE(stan().MenuZapisz);
}

TEST_F(GraTestowa, PodpowiedzNaNierozwiazywalnejOdmawia) {
  Otworz(13);
  const auto r = Rozwiazanie();
  Wpisz(PustePola()[0], ZlaCyfra(r, PustePola()[0]));
  const Model przed = model();
  gra->PokazWLosowymPolu();
  gra->PokazWZaznaczonymPolu();
  EXPECT_EQ(Powiedziane().komunikaty, (std::vector<Komunikat>{K(teksty::NieMogeWykonac, ZnakBlad), K(teksty::NieMogeWykonac, ZnakBlad)}));
  EXPECT_EQ(model().Plansza, przed.Plansza);
  EXPECT_EQ(gra->historia().PozycjaHistorii(), 1u);
}

TEST_F(GraTestowa, OstatniaPodpowiedzKonczyGre) {
  Otworz(14);
  const auto r = Rozwiazanie();
  const auto puste = PustePola();
  for (std::size_t i = 0; i + 1 < puste.size(); ++i) Wpisz(puste[i], r[puste[i].x][puste[i].y]);
  gra->PokazWLosowymPolu();
  EXPECT_EQ(model().Plansza, r);
  EXPECT_EQ(Powiedziane().komunikaty, std::vector<Komunikat>{K(teksty::Brawo, ZnakBrak)});
  EXPECT_EQ(WpisNaDysku(14).IL_SUKCESOW, 1);

  // On the full board a random hint changes nothing.
  const std::size_t pozycja = gra->historia().PozycjaHistorii();
  gra->PokazWLosowymPolu();
  EXPECT_EQ(model().Plansza, r);
  EXPECT_EQ(gra->historia().PozycjaHistorii(), pozycja);
}

TEST_F(GraTestowa, PokazaneKandydatyZgadzajaSieZPlanszaPoSprawdzeniu) {
  Otworz(15);
  gra->Gracz().pokaz_konflikty = true;
  const auto r = Rozwiazanie();
  const Pole p = PustePola()[0];
  Wpisz(p, ZlaCyfra(r, p));
  const auto konflikty = model().Konflikty;
  rozmowa.odpowiedzi = {};
  gra->CzySudokuJestDoRozwiazania();
  EXPECT_EQ(model().Konflikty, konflikty);
}

namespace {

// Fills every empty cell of the open board with its solution.
void Rozwiaz(Gra& gra, const Warstwa<int>& r, const std::vector<Pole>& puste) {
  for (const Pole& p : puste) {
    gra.Zaznacz(p);
    gra.WpiszWartosc(r[p.x][p.y]);
  }
}

}  // namespace

// A success that cannot be written is still a success for the player:
// "BRAWO" first, then the write error, both left in the outbox with no box
// opened, and shown in that order. The entry keeps the success, so the next
// write of the board's statistics records it.
TEST_F(GraTestowa, BrawoTakzeGdyZapisSukcesuSiePsuje) {
  Otworz(16);
  const auto r = Rozwiazanie();
  auto puste = PustePola();
  const Pole ostatnie = puste.back();
  puste.pop_back();
  Rozwiaz(*gra, r, puste);
  // A folder where the statistics file was: it cannot be replaced.
  const auto plik = foldery.Danych / "Gra" / "gra1.xml";
  std::filesystem::remove(plik);
  std::filesystem::create_directory(plik);

  EXPECT_NO_THROW(Wpisz(ostatnie, r[ostatnie.x][ostatnie.y]));
  EXPECT_TRUE(rozmowa.komunikaty.empty());
  const auto w = WSkrzynce(*gra);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0], K(teksty::Brawo, ZnakBrak));
  EXPECT_EQ(w[1].znak, ZnakBlad);
  EXPECT_NE(w[1].tekst.find("gra1.xml"), std::string::npos) << w[1].tekst;
  EXPECT_EQ(Powiedziane().komunikaty, w);
  EXPECT_EQ(stan().KoniecGry, KoniecGryKoniec);
  EXPECT_EQ(gra->lista()[16].IL_SUKCESOW, 1);

  std::filesystem::remove(plik);
  gra->ZapiszCzas();
  EXPECT_EQ(WpisNaDysku(16).IL_SUKCESOW, 1);
}

// The best time is the game's clock at the success, kept while no later
// success beats it; 0 means none yet. The game's clock counts the time
// before the save of a saved game too.
TEST_F(GraTestowa, NajlepszyCzasToNajkrotszaUdanaGra) {
  struct Przypadek {
    bool zapisana;
    int czasZapisu;  // the saved game's clock, for a saved game
    int czasSesji;
    int najlepszy;  // expected after the success
  };
  const Przypadek przypadki[] = {
      {false, 0, 50, 50},  // the first success
      {false, 0, 80, 50},  // slower: kept
      {false, 0, 30, 30},  // faster
      {true, 20, 15, 30},  // 35 s with the time before the save: kept
      {true, 20, 5, 25},   // 25 s: faster
  };
  Otworz(17);
  const auto r = Rozwiazanie();
  const auto puste = PustePola();
  EXPECT_EQ(WpisNaDysku(17).NAJLEPSZY_CZAS, 0);
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.czasSesji);
    if (c.zapisana) {
      // A save after one move, with the clock at czasZapisu.
      ASSERT_TRUE(gra->OtworzNowaGre(17));
      stan().CzasSesji = c.czasZapisu;
      Wpisz(puste[0], r[puste[0].x][puste[0].y]);
      rozmowa.odpowiedzi = {true};  // replacing the earlier save
      gra->ZapiszGre();
      Powiedziane();
      rozmowa.odpowiedzi.clear();
      ASSERT_TRUE(gra->OtworzZapisanaGre(17));
    } else {
      ASSERT_TRUE(gra->OtworzNowaGre(17));
    }
    stan().CzasSesji = c.czasSesji;
    Rozwiaz(*gra, r, PustePola());
    ASSERT_EQ(stan().KoniecGry, KoniecGryKoniec);
    EXPECT_EQ(gra->lista()[17].NAJLEPSZY_CZAS, c.najlepszy);
    EXPECT_EQ(WpisNaDysku(17).NAJLEPSZY_CZAS, c.najlepszy);
  }
}
