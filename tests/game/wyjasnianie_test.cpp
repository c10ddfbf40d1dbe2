// "Wyjaśnij": the next step shown without changing the board, each further
// press taking it (a digit as a hint enters it), wrong entries said first,
// and the whole walk from the givens to "BRAWO" on every kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "game/teksty.h"
#include "gra_testowa.h"
#include "techniki/zdania.h"

using namespace tarsel;

class Wyjasnianie : public GraTestowa {
 protected:
  // The Polish names of the techniques.
  static std::set<std::string> NazwyTechnik() {
    std::set<std::string> n;
    for (const WzorZdania& w : WzorceZdan()) n.insert(std::string(w.nazwa));
    return n;
  }
};

TEST_F(Wyjasnianie, PierwszeNacisniecieTylkoPokazuje) {
  Otworz(0);
  const Warstwa<int> przed = model().Plansza;
  EXPECT_EQ(gra->wyjasnienie(), nullptr);
  gra->Wyjasnij();
  const Wyjasnienie* w = gra->wyjasnienie();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(NazwyTechnik().contains(w->tytul)) << w->tytul;
  EXPECT_FALSE(w->tekst.empty());
  EXPECT_FALSE(w->wzor.empty());
  EXPECT_TRUE(w->zKandydatami);
  EXPECT_EQ(model().Plansza, przed);
  EXPECT_FALSE(gra->MoznaCofnac());
  EXPECT_TRUE(rozmowa.komunikaty.empty());
}

// An easy board starts with a single: the second press enters its digit as
// a hint does (selected, undoable) and shows the next step.
TEST_F(Wyjasnianie, DrugieNacisniecieWpisujeCyfreJakPodpowiedz) {
  Otworz(0);
  const Warstwa<int> r = Rozwiazanie();
  gra->Wyjasnij();
  const Wyjasnienie pierwsze = *gra->wyjasnienie();
  ASSERT_GE(pierwsze.wstawiane.x, 0);
  const Pole p = pierwsze.wstawiane;
  EXPECT_EQ(pierwsze.cyfra, r[p.x][p.y]);
  EXPECT_EQ(pierwsze.zmieniane, std::vector<Pole>{p});
  EXPECT_TRUE(pierwsze.kandydaci[p.x][p.y] & Bit(pierwsze.cyfra));

  gra->Wyjasnij();
  EXPECT_EQ(model().Plansza[p.x][p.y], pierwsze.cyfra);
  EXPECT_EQ((Pole{stan().ZaznaczoneX, stan().ZaznaczoneY}), p);
  EXPECT_TRUE(gra->MoznaCofnac());
  ASSERT_NE(gra->wyjasnienie(), nullptr);
  EXPECT_NE(*gra->wyjasnienie(), pierwsze);
  gra->Cofnij();
  EXPECT_EQ(model().Plansza[p.x][p.y], 0);
  EXPECT_EQ(gra->wyjasnienie(), nullptr);  // the board changed under it
}

// Entries that differ from the solution are said and shown first, whatever
// the number of presses; once mended the steps come.
TEST_F(Wyjasnianie, BledneCyfryNajpierw) {
  Otworz(0);
  const Warstwa<int> r = Rozwiazanie();
  const std::vector<Pole> puste = PustePola();
  Wpisz(puste[0], r[puste[0].x][puste[0].y]);  // right
  Wpisz(puste[1], ZlaCyfra(r, puste[1]));
  Wpisz(puste[2], ZlaCyfra(r, puste[2]));
  const Warstwa<int> przed = model().Plansza;
  for (int nacisniecie = 0; nacisniecie < 2; ++nacisniecie) {
    gra->Wyjasnij();
    const Wyjasnienie* w = gra->wyjasnienie();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->tytul, teksty::TytulBledow);
    EXPECT_EQ(w->tekst, teksty::BledneCyfry(2));
    EXPECT_EQ(w->bledne, (std::vector<Pole>{puste[1], puste[2]}));
    EXPECT_TRUE(w->wzor.empty() && w->zmieniane.empty() && !w->zKandydatami);
    EXPECT_EQ(model().Plansza, przed);
  }
  // Said in letters to a player of letters.
  gra->Gracz().rodz_znakow = 1;
  gra->ZakonczWyjasnienie();
  gra->Wyjasnij();
  ASSERT_NE(gra->wyjasnienie(), nullptr);
  EXPECT_EQ(gra->wyjasnienie()->tytul, "Błędne litery");
  EXPECT_EQ(gra->wyjasnienie()->tekst.rfind("2 wpisane litery nie zgadzają się", 0), 0u);
  Wpisz(puste[1], 0);
  Wpisz(puste[2], r[puste[2].x][puste[2].y]);
  gra->Wyjasnij();
  ASSERT_NE(gra->wyjasnienie(), nullptr);
  EXPECT_TRUE(NazwyTechnik().contains(gra->wyjasnienie()->tytul));
}

// A step was shown, the explanation ended, then a wrong entry came: each
// press says the wrong entry, and the step shown before is not taken.
TEST_F(Wyjasnianie, BledneCyfryPoPokazanymKroku) {
  Otworz(0);
  const Warstwa<int> r = Rozwiazanie();
  gra->Wyjasnij();
  ASSERT_NE(gra->wyjasnienie(), nullptr);
  const Pole krok = gra->wyjasnienie()->wstawiane;
  ASSERT_GE(krok.x, 0);
  gra->ZakonczWyjasnienie();
  const std::vector<Pole> puste = PustePola();
  const Pole zle = puste[0] == krok ? puste[1] : puste[0];
  Wpisz(zle, ZlaCyfra(r, zle));
  const Warstwa<int> przed = model().Plansza;
  for (int nacisniecie = 0; nacisniecie < 2; ++nacisniecie) {
    SCOPED_TRACE(nacisniecie);
    gra->Wyjasnij();
    ASSERT_NE(gra->wyjasnienie(), nullptr);
    EXPECT_EQ(gra->wyjasnienie()->bledne, std::vector<Pole>{zle});
    EXPECT_EQ(model().Plansza, przed);
  }
}

TEST_F(Wyjasnianie, LiczbaBlednychCyfrPoPolsku) {
  const struct {
    int n;
    const char* poczatek;
  } przypadki[] = {{1, "Jedna wpisana cyfra nie zgadza się"}, {2, "2 wpisane cyfry nie zgadzają się"},
                   {4, "4 wpisane cyfry nie zgadzają się"},  {5, "5 wpisanych cyfr nie zgadza się"},
                   {12, "12 wpisanych cyfr nie zgadza się"}, {22, "22 wpisane cyfry nie zgadzają się"}};
  for (const auto& p : przypadki) EXPECT_EQ(teksty::BledneCyfry(p.n).rfind(p.poczatek, 0), 0u) << p.n;
}

// Any change of the board, another board, the end of the game: the
// explanation goes.
TEST_F(Wyjasnianie, KonczySieZeZmianaPlanszy) {
  Otworz(0);
  gra->Wyjasnij();
  ASSERT_NE(gra->wyjasnienie(), nullptr);
  EXPECT_TRUE(gra->ZakonczWyjasnienie());
  EXPECT_EQ(gra->wyjasnienie(), nullptr);
  EXPECT_FALSE(gra->ZakonczWyjasnienie());

  gra->Wyjasnij();
  Wpisz(PustePola()[0], 0);  // erasing an empty cell changes nothing
  EXPECT_NE(gra->wyjasnienie(), nullptr);
  Wpisz(PustePola()[0], Rozwiazanie()[PustePola()[0].x][PustePola()[0].y]);
  EXPECT_EQ(gra->wyjasnienie(), nullptr);

  gra->Wyjasnij();
  gra->ZacznijOdNowa();
  EXPECT_EQ(gra->wyjasnienie(), nullptr);
  gra->Wyjasnij();
  stan().Pauza = true;
  gra->Wyjasnij();  // nothing while the board is covered
  stan().Pauza = false;
  ASSERT_NE(gra->wyjasnienie(), nullptr);
}

// Pressing again and again solves a shipped board of every kind and
// difficulty: every digit entered is the solution's, no candidate struck
// out is, every step names a technique, and the game ends with "BRAWO".
TEST_F(Wyjasnianie, KrokPoKrokuDoRozwiazaniaNaKazdymRodzaju) {
  std::filesystem::copy(std::filesystem::path(TARSEL_PROGRAM) / "Plansza", foldery.Programu / "Plansza",
                        std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
  const std::set<std::string> nazwy = NazwyTechnik();
  for (int rodzaj = 1; rodzaj <= 10; ++rodzaj)
    for (int trudnosc = 0; trudnosc < 3; ++trudnosc) {
      SCOPED_TRACE(std::to_string(rodzaj) + "/" + std::to_string(trudnosc));
      Wybierz(rodzaj, trudnosc);
      ASSERT_TRUE(gra->OtworzNowaGre(rodzaj * 7 + trudnosc));
      const Warstwa<int> r = Rozwiazanie();
      rozmowa.komunikaty.clear();
      std::set<std::string> uzyte;
      int nacisniec = 0;
      while (stan().WGrze() && nacisniec++ < 5000) {
        gra->Wyjasnij();
        if (!stan().WGrze()) break;
        const Wyjasnienie* w = gra->wyjasnienie();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(nazwy.contains(w->tytul)) << w->tytul << ": " << w->tekst;
        uzyte.insert(w->tytul);
        if (w->wstawiane.x >= 0) {
          EXPECT_EQ(w->cyfra, r[w->wstawiane.x][w->wstawiane.y]);
        }
        for (const auto& [p, cyfry] : w->skreslone) EXPECT_FALSE(cyfry & Bit(r[p.x][p.y]));
        for (int x = 0; x < Bok; ++x)
          for (int y = 0; y < Bok; ++y)
            if (model().Plansza[x][y] != 0) {
              ASSERT_EQ(model().Plansza[x][y], r[x][y]);
            }
      }
      EXPECT_FALSE(stan().WGrze());
      EXPECT_EQ(model().Plansza, r);
      EXPECT_TRUE(rozmowa.komunikaty.empty()) << "said only once the outbox is delivered";
      gra->Dorecz();
      ASSERT_EQ(rozmowa.komunikaty.size(), 1u);
      EXPECT_EQ(rozmowa.komunikaty[0].tekst, teksty::Brawo);
      EXPECT_EQ(gra->wyjasnienie(), nullptr);
      EXPECT_EQ(uzyte.size() > 2, trudnosc > 0) << uzyte.size();
      gra->NowaGra();
    }
}

// A board that needs trial (the fixture's hard HYPER) is explained as far
// as the techniques go; then the explanation says it cannot go on, and
// pressing again changes nothing.
TEST_F(Wyjasnianie, PlanszaPonadTechniki) {
  Wybierz(4, 2);
  ASSERT_TRUE(gra->OtworzNowaGre(0));
  const Warstwa<int> r = Rozwiazanie();
  const auto utknelo = [&] { return gra->wyjasnienie() != nullptr && gra->wyjasnienie()->tytul == teksty::BrakKroku; };
  for (int i = 0; i < 500 && !utknelo(); ++i) gra->Wyjasnij();
  ASSERT_NE(gra->wyjasnienie(), nullptr);
  EXPECT_EQ(gra->wyjasnienie()->tekst, teksty::NieZnamKroku);
  EXPECT_TRUE(stan().WGrze());
  for (const Pole p : PustePola()) EXPECT_NE(r[p.x][p.y], 0);
  const Warstwa<int> przed = model().Plansza;
  gra->Wyjasnij();
  EXPECT_EQ(model().Plansza, przed);
  EXPECT_EQ(gra->wyjasnienie()->tytul, teksty::BrakKroku);
  // Its wrong entries are still told, though the techniques cannot finish it.
  const Pole p = PustePola()[0];
  Wpisz(p, ZlaCyfra(r, p));
  gra->Wyjasnij();
  ASSERT_NE(gra->wyjasnienie(), nullptr);
  EXPECT_EQ(gra->wyjasnienie()->tytul, teksty::TytulBledow);
  EXPECT_EQ(gra->wyjasnienie()->bledne, std::vector<Pole>{p});
}
