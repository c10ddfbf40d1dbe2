// The pointer: clicks on both screens, the game menu, the digit panel, the
// slider drag, highlights and the hand cursor.
#include "ui/wskaznik.h"

#include <string>
#include <vector>

#include "game/teksty.h"
#include "okno_testowe.h"
#include "ui/klatka.h"
#include "ui/lista_wyboru.h"
#include "ui/plotno_nagrywajace.h"

using namespace tarsel;

class Wskaznik : public OknoTestowe {
 protected:
  void Klik(Punkt p, PrzyciskMyszy b = PrzyciskMyszy::Lewy) { MyszZwolniona(*gra, okno, polecenia, b, p.x, p.y); }
  void KlikNa(const Prostokat& r) { Klik(Srodek(r)); }
  void Ruch(Punkt p) { MyszPrzesunieta(*gra, okno, p.x, p.y); }
  void Wcisnij(Punkt p) { MyszWcisnieta(*gra, okno, PrzyciskMyszy::Lewy, p.x, p.y); }

  // A move to undo and one to redo.
  void RuchyDoCofnieciaIPowtorzenia() {
    const auto puste = PustePola();
    Wpisz(puste[0], 1);
    Wpisz(puste[1], 2);
    gra->Cofnij();
    ASSERT_TRUE(gra->MoznaCofnac());
    ASSERT_TRUE(gra->MoznaPowtorzyc());
  }
};

TEST_F(Wskaznik, DanaLewymZostawiaZaznaczeniePrawymNicNieOtwiera) {
  Otworz(0);
  const Pole cel = PustePola().back();
  ASSERT_NE(Zaznaczone(), cel);
  Klik(Srodek(cel));
  ASSERT_EQ(Zaznaczone(), cel);

  Klik(Srodek(Dana()));
  EXPECT_EQ(Zaznaczone(), cel);
  Klik(Srodek(Dana()), PrzyciskMyszy::Prawy);
  EXPECT_EQ(Zaznaczone(), cel);
  EXPECT_FALSE(okno.PanelCyfrWidoczny);
  // The middle button presses buttons but selects no cell.
  Klik(Srodek(PustePola().front()), PrzyciskMyszy::Srodkowy);
  EXPECT_EQ(Zaznaczone(), cel);
  // A miss keeps the selection.
  Klik({20, 400});
  EXPECT_EQ(Zaznaczone(), cel);
}

TEST_F(Wskaznik, PrawyKlikPrzenosiOtwartyPanel) {
  Otworz(0);
  const auto puste = PustePola();
  for (const Pole p : {puste.front(), puste.back()}) {
    Klik(Srodek(p), PrzyciskMyszy::Prawy);
    const KwadratPola& k = gra->pola()[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)];
    EXPECT_TRUE(okno.PanelCyfrWidoczny);
    EXPECT_EQ(Zaznaczone(), p);
    EXPECT_EQ(okno.PanelCyfrX, k.X + k.Rozmiar);
    EXPECT_EQ(okno.PanelCyfrY, k.Y + k.Rozmiar / 2 - 109);
  }
}

TEST_F(Wskaznik, PrawyKlikTylkoPrzyOdkrytejPlanszyIZwinietymMenu) {
  Otworz(0);
  const Pole cel = PustePola().back();
  ASSERT_NE(Zaznaczone(), cel);
  struct Przypadek {
    int zaslona;
    bool menu;
    bool otwiera;
  };
  for (const Przypadek c : {Przypadek{-200, false, false}, Przypadek{ZaslonaZamknieta, false, false},
                            Przypadek{ZaslonaOtwarta, true, false}, Przypadek{ZaslonaOtwarta, false, true}}) {
    okno.PanelCyfrWidoczny = false;
    okno.PozycjaZaslony = c.zaslona;
    okno.MenuRozwiniete = c.menu;
    Klik(Srodek(cel), PrzyciskMyszy::Prawy);
    EXPECT_EQ(okno.PanelCyfrWidoczny, c.otwiera) << c.zaslona << " " << c.menu;
    EXPECT_EQ(Zaznaczone() == cel, c.otwiera) << c.zaslona << " " << c.menu;
    EXPECT_EQ(okno.MenuRozwiniete, c.menu);
  }
}

TEST_F(Wskaznik, PrzyRuchomejZaslonieDzialaTylkoPauza) {
  Otworz(0);
  RuchyDoCofnieciaIPowtorzenia();
  const Pole cel = PustePola().back();
  const Warstwa<int> plansza = model().Plansza;
  const std::size_t historia = gra->historia().PozycjaHistorii();
  const Pole zaznaczone = Zaznaczone();
  for (const int zaslona : {-200, ZaslonaZamknieta}) {
    okno.PozycjaZaslony = zaslona;
    Klik(Srodek(cel));
    for (const Prostokat& r : {regiony::PrzyciskSprawdz, regiony::PrzyciskLosowePole, regiony::PrzyciskZaznaczonePole,
                               regiony::PrzyciskPoddaj, regiony::PrzyciskCofnij, regiony::PrzyciskPowtorz})
      KlikNa(r);
    EXPECT_EQ(model().Plansza, plansza);
    EXPECT_EQ(gra->historia().PozycjaHistorii(), historia);
    EXPECT_EQ(Zaznaczone(), zaznaczone);
    EXPECT_TRUE(rozmowa.komunikaty.empty());
    EXPECT_TRUE(rozmowa.pytania.empty());
    const bool pauza = stan().Pauza;
    KlikNa(regiony::PrzyciskPauza);
    EXPECT_NE(stan().Pauza, pauza) << zaslona;
  }
  // Uncovered, the same clicks act.
  okno.PozycjaZaslony = ZaslonaOtwarta;
  KlikNa(regiony::PrzyciskCofnij);
  EXPECT_EQ(gra->historia().PozycjaHistorii(), historia - 1);
  Klik(Srodek(cel));
  EXPECT_EQ(Zaznaczone(), cel);
  KlikNa(regiony::PrzyciskSprawdz);
  EXPECT_EQ(rozmowa.komunikaty.size(), 1u);
}

TEST_F(Wskaznik, PoKoncuGryPrzyciskiGryMilcza) {
  Otworz(0);
  RuchyDoCofnieciaIPowtorzenia();
  stan().KoniecGry = KoniecGryKoniec;
  const std::size_t historia = gra->historia().PozycjaHistorii();
  for (const Prostokat& r : {regiony::PrzyciskSprawdz, regiony::PrzyciskPoddaj, regiony::PrzyciskCofnij,
                             regiony::PrzyciskPowtorz, regiony::PrzyciskPauza})
    KlikNa(r);
  EXPECT_EQ(gra->historia().PozycjaHistorii(), historia);
  EXPECT_FALSE(stan().Pauza);
  EXPECT_TRUE(rozmowa.komunikaty.empty());
  // The display switches and the clock labels still act.
  KlikNa(regiony::PrzyciskKonflikty);
  EXPECT_TRUE(gra->Gracz().pokaz_konflikty);
  KlikNa(regiony::PrzyciskPodpowiedzi);
  EXPECT_TRUE(gra->Gracz().pokaz_podpowiedzi);
  for (const auto& [r, tryb] : {std::pair{regiony::EtykietaLaczny, 1}, std::pair{regiony::EtykietaZegar, 2},
                                std::pair{regiony::EtykietaRozgrywki, 0}}) {
    KlikNa(r);
    EXPECT_EQ(gra->Gracz().wyswietl_czas, tryb);
  }
}

TEST_F(Wskaznik, PrzyciskRodzajuTylkoWSwoimPasie) {
  Wybierz();
  // Highlights: each kind in its own 27 pixels, nothing in the gaps.
  for (int k = 1; k <= 10; ++k) {
    struct Przypadek {
      Punkt p;
      int rodzaj;
    };
    for (const Przypadek c :
         {Przypadek{{800, 9 + 40 * k}, k}, Przypadek{{800, 35 + 40 * k}, k}, Przypadek{{1012, 20 + 40 * k}, k},
          Przypadek{{703, 20 + 40 * k}, k}, Przypadek{{800, 8 + 40 * k}, 0}, Przypadek{{800, 36 + 40 * k}, 0},
          Przypadek{{702, 20 + 40 * k}, 0}}) {
      Ruch(c.p);
      EXPECT_EQ(okno.PodswietlonyRodzaj, c.rodzaj) << c.p.x << "," << c.p.y;
      EXPECT_EQ(okno.KursorReki, c.rodzaj != 0) << c.p.x << "," << c.p.y;
    }
  }
  // Clicks: the current kind's button does not reload the list (an
  // unremembered position stays), a gap does nothing, kind 9 from y 369 to 395.
  stan().IDGry = 3;
  KlikNa(regiony::PrzyciskRodzaju(1));
  EXPECT_EQ(stan().IDGry, 3);
  for (const int y : {368, 396}) {
    Klik({800, y});
    EXPECT_EQ(stan().Rodzaj, 1) << y;
  }
  Klik({800, 395});
  EXPECT_EQ(stan().Rodzaj, 9);
  EXPECT_EQ(gra->Gracz().ost_rodz_sud, 9);
  Klik({800, 49});
  EXPECT_EQ(stan().Rodzaj, 1);
}

TEST_F(Wskaznik, ZapiszWMenuBezRuchuNicNieRobi) {
  Otworz(0);
  KlikNa(regiony::PasekGra);
  ASSERT_TRUE(okno.MenuRozwiniete);
  const Punkt wiersz4{200, 108};
  Klik(wiersz4);
  EXPECT_TRUE(okno.MenuRozwiniete);
  EXPECT_EQ(WpisNaDysku(0).IL_ZAPISOW, 0);

  Wpisz(PustePola()[0], 1);
  okno.PozycjaZaslony = -200;  // covered: not even with a move
  Klik(wiersz4);
  EXPECT_TRUE(okno.MenuRozwiniete);
  EXPECT_EQ(WpisNaDysku(0).IL_ZAPISOW, 0);

  okno.PozycjaZaslony = ZaslonaOtwarta;
  okno.PodswietlonyWiersz = 4;
  Klik(wiersz4);
  EXPECT_FALSE(okno.MenuRozwiniete);
  EXPECT_EQ(okno.PodswietlonyWiersz, 0);
  EXPECT_EQ(WpisNaDysku(0).IL_ZAPISOW, 1);

  // Saved before: the menu closes, then the replacement is asked; cancelled,
  // nothing is written.
  Wpisz(PustePola()[0], 2);
  KlikNa(regiony::PasekGra);
  ASSERT_TRUE(okno.MenuRozwiniete);
  rozmowa.odpowiedzi = {false};
  Klik(wiersz4);
  EXPECT_FALSE(okno.MenuRozwiniete);
  EXPECT_EQ(rozmowa.pytania, std::vector<std::string>{std::string(teksty::CzyZastapicZapis)});
  EXPECT_EQ(WpisNaDysku(0).IL_ZAPISOW, 1);
  EXPECT_TRUE(gra->MoznaCofnac());
}

TEST_F(Wskaznik, PrzeciaganieSuwaka) {
  Wybierz();
  ASSERT_EQ(stan().KoniecListy, Latwych - 1);
  Wcisnij({643, 135});  // the knob's top line starts no drag
  EXPECT_EQ(okno.ChwytSuwaka, 0);
  Wcisnij({635, 140});  // beside the knob
  EXPECT_EQ(okno.ChwytSuwaka, 0);
  MyszWcisnieta(*gra, okno, PrzyciskMyszy::Prawy, 643, 140);  // its release would not end the drag
  EXPECT_EQ(okno.ChwytSuwaka, 0);
  Wcisnij({643, 140});
  ASSERT_EQ(okno.ChwytSuwaka, 5);

  struct Przypadek {
    int y, suwak, id;
  };
  for (const Przypadek c : {Przypadek{50, 135, 0}, Przypadek{600, 370, 19}, Przypadek{376, 370, 19},
                            Przypadek{139, 135, 0}, Przypadek{250, 246, 9}}) {  // the knob snaps to board 9
    Ruch({300, c.y});
    EXPECT_EQ(okno.PozycjaSuwaka, c.suwak) << c.y;
    EXPECT_EQ(stan().IDGry, c.id) << c.y;
    EXPECT_TRUE(okno.KursorReki);
  }
  // Releasing over a row, a kind or an arrow during the drag selects nothing.
  const int poczatek = okno.PoczatekListy;
  ASSERT_EQ(poczatek, 0);
  Klik(Srodek(regiony::WierszListy(0)));
  EXPECT_EQ(stan().IDGry, 9);
  EXPECT_EQ(okno.ChwytSuwaka, 0);
  // Without the drag the row is chosen.
  Klik(Srodek(regiony::WierszListy(0)));
  EXPECT_EQ(stan().IDGry, 0);
}

TEST_F(Wskaznik, PodczasPrzeciaganiaDzialajaTylkoFiltryIPasek) {
  Wybierz();
  okno.ChwytSuwaka = 4;
  okno.MenuRozwiniete = true;  // a stray open menu keeps the drag alive
  Klik(Srodek(regiony::WierszListy(2)));
  EXPECT_EQ(okno.ChwytSuwaka, 4);
  okno.MenuRozwiniete = false;
  for (const Prostokat& r : {regiony::PrzyciskRodzaju(9), regiony::PrzyciskTrudnosci[1], regiony::StrzalkaWDol,
                             regiony::PrzyciskLosuj, regiony::PrzyciskGraj, regiony::WierszListy(2)}) {
    okno.ChwytSuwaka = 4;
    KlikNa(r);
  }
  EXPECT_EQ(stan().Rodzaj, 1);
  EXPECT_EQ(gra->Trudnosc(), 0);
  EXPECT_EQ(stan().IDGry, 0);
  EXPECT_EQ(stan().EkranWyboru, 1);
  okno.ChwytSuwaka = 4;
  KlikNa(regiony::FiltrLosowania[3]);
  EXPECT_TRUE(gra->Gracz().los_zapisy);
  okno.ChwytSuwaka = 4;
  KlikNa(regiony::PasekPomoc);
  EXPECT_EQ(polecenia.wywolane, std::vector<std::string>{"pomoc"});
  // No double click during a drag.
  okno.ChwytSuwaka = 4;
  Ruch(Srodek(regiony::WierszListy(2)));
  MyszDwuklik(*gra, okno);
  EXPECT_EQ(stan().EkranWyboru, 1);
}

TEST_F(Wskaznik, PrzyciskiWyboru) {
  Wybierz();
  KlikNa(regiony::StrzalkaWDol);
  EXPECT_EQ(stan().IDGry, 1);
  KlikNa(regiony::StrzalkaWGore);
  EXPECT_EQ(stan().IDGry, 0);
  Klik(Srodek(regiony::WierszListy(5)));
  EXPECT_EQ(stan().IDGry, 5);
  EXPECT_EQ(gra->Gracz().sud_plansza[1][0], 5);
  KlikNa(regiony::PrzyciskTrudnosci[1]);
  EXPECT_EQ(stan().KoniecListy, Srednich - 1);
  // Rows past the end of a short list choose nothing.
  Klik(Srodek(regiony::WierszListy(2)));
  Klik(Srodek(regiony::WierszListy(Srednich)));
  EXPECT_EQ(stan().IDGry, 2);
  bool TGracz::*const filtry[] = {&TGracz::los_proby, &TGracz::los_sukcesy, &TGracz::los_poddania, &TGracz::los_zapisy};
  for (int i = 0; i < 4; ++i) {
    KlikNa(regiony::FiltrLosowania[i]);
    EXPECT_TRUE(gra->Gracz().*filtry[i]) << i;
  }
  KlikNa(regiony::PrzyciskGraj);
  EXPECT_EQ(stan().EkranWyboru, 0);
  EXPECT_EQ(stan().IDGry, 2);
  EXPECT_EQ(gra->Trudnosc(), 1);
}

TEST_F(Wskaznik, ZamknijOknoTylkoNaPelnymEkranie) {
  struct Przypadek {
    bool plansza, pelny;
  };
  for (const Przypadek c :
       {Przypadek{false, false}, Przypadek{false, true}, Przypadek{true, false}, Przypadek{true, true}}) {
    if (c.plansza && stan().EkranWyboru != 0) Otworz(0);
    okno.PelnyEkran = c.pelny;
    polecenia.wywolane.clear();
    KlikNa(regiony::ZamknijOkno);
    EXPECT_EQ(polecenia.wywolane, c.pelny ? std::vector<std::string>{"zamknij"} : std::vector<std::string>{})
        << c.plansza;
    Ruch(Srodek(regiony::ZamknijOkno));
    EXPECT_EQ(okno.KursorReki, c.pelny) << c.plansza;
  }
}

TEST_F(Wskaznik, PasekMenu) {
  Otworz(0);
  struct Przypadek {
    Prostokat r;
    std::vector<std::string> okna;
  };
  const Przypadek przypadki[] = {{regiony::PasekPomoc, {"pomoc"}},
                                 {regiony::PasekGracze, {"graczy"}},
                                 {regiony::PasekUstawienia, {"Ustawien", "tryb"}},
                                 {regiony::PasekTajemnice, {"tajemnice"}},
                                 {{711, 720, 5, 5}, {"komunikat"}},
                                 {{945, 990, 5, 5}, {}}};
  for (const Przypadek& c : przypadki) {
    okno.MenuRozwiniete = true;
    polecenia.wywolane.clear();
    KlikNa(c.r);
    EXPECT_EQ(polecenia.wywolane, c.okna) << c.r.x1;
    EXPECT_FALSE(okno.MenuRozwiniete) << c.r.x1;
  }
  // While a news message waits the entry starts at x 764.
  okno.NowyKomunikat = true;
  polecenia.wywolane.clear();
  Klik({720, 10});
  Klik({764, 10});
  EXPECT_EQ(polecenia.wywolane, std::vector<std::string>{"komunikat"});
}

TEST_F(Wskaznik, MenuGry) {
  Otworz(0);
  KlikNa(regiony::PasekGra);
  ASSERT_TRUE(okno.MenuRozwiniete);
  Klik({150, 50});  // inside the menu between rows 1 and 2
  EXPECT_TRUE(okno.MenuRozwiniete);
  Klik({450, 170});  // the menu's margin
  EXPECT_TRUE(okno.MenuRozwiniete);
  const Pole zaznaczone = Zaznaczone();
  Klik(Srodek(PustePola().back()));  // a cell outside: closes, selects nothing
  EXPECT_FALSE(okno.MenuRozwiniete);
  EXPECT_EQ(Zaznaczone(), zaznaczone);
  KlikNa(regiony::PasekGra);
  KlikNa(regiony::PasekGra);
  EXPECT_FALSE(okno.MenuRozwiniete);

  // Row 5 prints, row 1 starts again.
  KlikNa(regiony::PasekGra);
  Klik({200, 138});
  EXPECT_EQ(polecenia.wywolane, std::vector<std::string>{"drukuj 1"});
  EXPECT_FALSE(okno.MenuRozwiniete);
  const Pole p = PustePola()[0];
  Wpisz(p, 4);
  KlikNa(regiony::PasekGra);
  okno.PodswietlonyWiersz = 1;
  Klik({200, 30});
  EXPECT_EQ(model().Plansza[p.x][p.y], 0);
  EXPECT_FALSE(okno.MenuRozwiniete);
  EXPECT_EQ(okno.PodswietlonyWiersz, 0);
  EXPECT_TRUE(rozmowa.pytania.empty());
}

TEST_F(Wskaznik, MenuGryY78ToWiersz2AY98Wiersz3) {
  Otworz(0);
  // A save, so that row 3 lists it, then a move that row 4 would save.
  Wpisz(PustePola()[0], 1);
  gra->ZapiszGre();
  ASSERT_TRUE(stan().MenuWczytaj);
  Wpisz(PustePola()[0], 2);

  KlikNa(regiony::PasekGra);
  Klik({200, 98});
  EXPECT_EQ(polecenia.wywolane, std::vector<std::string>{"zapisow"});
  EXPECT_TRUE(gra->MoznaCofnac());  // not saved
  EXPECT_EQ(WpisNaDysku(0).IL_ZAPISOW, 1);
  EXPECT_FALSE(okno.MenuRozwiniete);

  KlikNa(regiony::PasekGra);
  rozmowa.odpowiedzi.push_back(true);
  Klik({200, 78});
  EXPECT_EQ(rozmowa.pytania.size(), 1u);  // the new game's question only
  EXPECT_EQ(stan().EkranWyboru, 1);
  EXPECT_EQ(polecenia.wywolane.size(), 1u);
  EXPECT_EQ(WpisNaDysku(0).IL_ZAPISOW, 1);
}

TEST_F(Wskaznik, WierszMenuPodWskaznikiem) {
  Otworz(0);
  okno.MenuRozwiniete = true;
  struct Przypadek {
    Punkt p;
    bool wczytaj, ruch;
    int zaslona;
    int wiersz;
  };
  const Przypadek przypadki[] = {{{200, 37}, false, false, ZaslonaOtwarta, 1},
                                 {{113, 78}, false, false, ZaslonaOtwarta, 2},
                                 {{443, 98}, true, false, ZaslonaOtwarta, 3},
                                 {{200, 90}, false, false, ZaslonaOtwarta, 0},
                                 {{200, 108}, false, false, ZaslonaOtwarta, 0},
                                 {{200, 108}, false, true, ZaslonaOtwarta, 4},
                                 {{200, 108}, false, true, -200, 0},
                                 {{200, 138}, false, false, ZaslonaOtwarta, 5},
                                 {{200, 138}, false, false, -200, 0},
                                 {{444, 138}, false, false, ZaslonaOtwarta, 0},
                                 {{200, 52}, true, true, ZaslonaOtwarta, 0}};
  for (const Przypadek& c : przypadki) {
    stan().MenuWczytaj = c.wczytaj;
    RuchDoCofniecia(c.ruch);
    okno.PozycjaZaslony = c.zaslona;
    Ruch(c.p);
    EXPECT_EQ(okno.PodswietlonyWiersz, c.wiersz) << c.p.x << "," << c.p.y;
    EXPECT_TRUE(okno.MenuRozwiniete);
  }
  Ruch({150, 10});  // onto PasekGra: the menu stays, with the hand cursor
  EXPECT_TRUE(okno.MenuRozwiniete);
  EXPECT_TRUE(okno.KursorReki);
  EXPECT_TRUE(okno.Podswietlony(Region::PasekGra));
  Ruch({250, 10});  // onto PasekGracze: closed without a click
  EXPECT_FALSE(okno.MenuRozwiniete);
  EXPECT_TRUE(okno.Podswietlony(Region::PasekGracze));
  EXPECT_FALSE(okno.Podswietlony(Region::PasekGra));
}

TEST_F(Wskaznik, PodswietleniaPlanszy) {
  Otworz(0);
  struct Przypadek {
    Punkt p;
    int koniec;
    int zaslona;
    bool cofnij;
    Region region;  // Region::Liczba: none
    bool reka;
  };
  const Przypadek przypadki[] = {{{900, 100}, 0, ZaslonaOtwarta, false, Region::PrzyciskPodpowiedzi, true},
                                 {{900, 100}, KoniecGryKoniec, -200, false, Region::PrzyciskPodpowiedzi, true},
                                 {{900, 250}, 0, ZaslonaOtwarta, false, Region::PrzyciskSprawdz, true},
                                 {{900, 250}, 0, -200, false, Region::Liczba, false},
                                 {{900, 250}, KoniecGryKoniec, ZaslonaOtwarta, false, Region::Liczba, false},
                                 {{850, 560}, 0, ZaslonaOtwarta, false, Region::Liczba, false},
                                 {{850, 560}, 0, ZaslonaOtwarta, true, Region::PrzyciskCofnij, true},
                                 {{900, 620}, 0, -200, false, Region::PrzyciskPauza, true},
                                 {{900, 620}, KoniecGryKoniec, ZaslonaOtwarta, false, Region::Liczba, false},
                                 {{850, 740}, 0, ZaslonaOtwarta, false, Region::Liczba, true},
                                 {{109, 10}, 0, ZaslonaOtwarta, false, Region::PasekGra, true},
                                 {{730, 10}, 0, ZaslonaOtwarta, false, Region::PasekKomunikat, true},
                                 {{720, 10}, 0, ZaslonaOtwarta, false, Region::Liczba, false},
                                 {{50, 10}, 0, ZaslonaOtwarta, false, Region::PasekPomoc, true},
                                 {{20, 400}, 0, ZaslonaOtwarta, false, Region::Liczba, false}};
  for (const Przypadek& c : przypadki) {
    stan().KoniecGry = c.koniec;
    okno.PozycjaZaslony = c.zaslona;
    RuchDoCofniecia(c.cofnij);
    Ruch(c.p);
    const std::uint32_t oczekiwane = c.region == Region::Liczba ? 0u : 1u << static_cast<int>(c.region);
    EXPECT_EQ(okno.Podswietlone, oczekiwane) << c.p.x << "," << c.p.y;
    EXPECT_EQ(okno.KursorReki, c.reka) << c.p.x << "," << c.p.y;
  }
}

TEST_F(Wskaznik, PanelCyfrPodWskaznikiemIKlikPozaNim) {
  Otworz(0);
  const auto puste = PustePola();
  // The rightmost empty cell; another to its left lies outside the panel.
  Pole prawe = puste.front(), lewe = puste.front();
  for (const Pole p : puste) {
    if (p.x > prawe.x) prawe = p;
    if (p.x < lewe.x) lewe = p;
  }
  ASSERT_LT(lewe.x, prawe.x);
  Ruch({900, 100});
  ASSERT_TRUE(okno.Podswietlony(Region::PrzyciskPodpowiedzi));
  Klik(Srodek(prawe), PrzyciskMyszy::Prawy);
  ASSERT_TRUE(okno.PanelCyfrWidoczny);
  const int x0 = okno.PanelCyfrX, y0 = okno.PanelCyfrY;
  Ruch({x0 + 20, y0 + 30});  // value 1
  EXPECT_FALSE(okno.Podswietlony(Region::PrzyciskPodpowiedzi));
  EXPECT_TRUE(okno.KursorReki);
  Ruch({x0 + 2, y0 + 2});  // inside, on no button
  EXPECT_FALSE(okno.KursorReki);

  Klik(Srodek(lewe));
  EXPECT_FALSE(okno.PanelCyfrWidoczny);
  EXPECT_EQ(Zaznaczone(), lewe);
  // A click inside ends there: value 1 into the cell.
  Klik(Srodek(prawe), PrzyciskMyszy::Prawy);
  Klik({okno.PanelCyfrX + 20, okno.PanelCyfrY + 30});
  EXPECT_EQ(model().Plansza[prawe.x][prawe.y], 1);
  EXPECT_EQ(Zaznaczone(), prawe);
}

TEST_F(Wskaznik, GraZListy) {
  // Board 2 with a save, back on the selection screen.
  Otworz(2);
  const Pole p = PustePola()[0];
  Wpisz(p, 6);
  gra->ZapiszGre();
  gra->NowaGra();
  ASSERT_EQ(stan().EkranWyboru, 1);

  // PasekGra plays the selected board from its save.
  okno.PozycjaZaslony = ZaslonaZamknieta;
  KlikNa(regiony::PasekGra);
  EXPECT_EQ(stan().EkranWyboru, 0);
  EXPECT_EQ(okno.PozycjaZaslony, ZaslonaOtwarta);
  EXPECT_EQ(model().Plansza[p.x][p.y], 6);

  // A double click on row 2 plays it anew when the player asks for that.
  gra->NowaGra();
  gra->Gracz().dwuklik_listy_gier = 1;
  Ruch(Srodek(regiony::WierszListy(2)));
  MyszDwuklik(*gra, okno);
  Klik(Srodek(regiony::WierszListy(2)));  // the release that ends the double click
  EXPECT_EQ(stan().EkranWyboru, 0);
  EXPECT_EQ(model().Plansza[p.x][p.y], 0);

  // PrzyciskGrajZapis acts only on a board with a save, and opens the save;
  // PrzyciskGraj opens the board anew.
  gra->NowaGra();
  gra->Gracz().dwuklik_listy_gier = 0;
  Ruch(Srodek(regiony::WierszListy(3)));
  Klik(Srodek(regiony::WierszListy(3)));
  ASSERT_EQ(stan().IDGry, 3);
  Ruch(Srodek(regiony::PrzyciskGrajZapis));
  EXPECT_FALSE(okno.Podswietlony(Region::PrzyciskGrajZapis));
  KlikNa(regiony::PrzyciskGrajZapis);
  EXPECT_EQ(stan().EkranWyboru, 1);
  Klik(Srodek(regiony::WierszListy(2)));
  Ruch(Srodek(regiony::PrzyciskGrajZapis));
  EXPECT_TRUE(okno.Podswietlony(Region::PrzyciskGrajZapis));
  KlikNa(regiony::PrzyciskGrajZapis);
  EXPECT_EQ(stan().EkranWyboru, 0);
  EXPECT_EQ(stan().IDGry, 2);
  EXPECT_EQ(model().Plansza[p.x][p.y], 6);
  EXPECT_TRUE(stan().GraZapisana);

  gra->NowaGra();
  KlikNa(regiony::PrzyciskGraj);
  EXPECT_EQ(stan().EkranWyboru, 0);
  EXPECT_EQ(stan().IDGry, 2);
  EXPECT_EQ(model().Plansza[p.x][p.y], 0);
  EXPECT_FALSE(stan().GraZapisana);
}

// The release that ends a double click which opened a board is no click on
// the board; the next click is.
TEST_F(Wskaznik, ZwolnienieDwuklikuNieKlikaPlanszy) {
  Wybierz();
  const Punkt wiersz = Srodek(regiony::WierszListy(3));
  Ruch(wiersz);
  MyszDwuklik(*gra, okno);
  ASSERT_EQ(stan().EkranWyboru, 0);
  const Pole poczatek = Zaznaczone();
  Pole podWskaznikiem = gra->PoleWPunkcie(wiersz.x, wiersz.y);
  ASSERT_GE(podWskaznikiem.x, 0);
  ASSERT_EQ(model().Stale[podWskaznikiem.x][podWskaznikiem.y], 0);
  ASSERT_NE(podWskaznikiem, poczatek);
  Klik(wiersz);
  EXPECT_EQ(Zaznaczone(), poczatek);
  Klik(wiersz);
  EXPECT_EQ(Zaznaczone(), podWskaznikiem);

  // A double click that opens nothing leaves the next click alone.
  gra->NowaGra();
  Ruch({700, 130});
  MyszDwuklik(*gra, okno);
  KlikNa(regiony::WierszListy(5));
  EXPECT_EQ(stan().IDGry, 5);
}

TEST_F(Wskaznik, DwuklikOtwieraWiersz) {
  Wybierz();
  ListaGierWDol(*gra, okno);
  Ruch(Srodek(regiony::WierszListy(7)));
  MyszDwuklik(*gra, okno);
  EXPECT_EQ(stan().EkranWyboru, 0);
  EXPECT_EQ(stan().IDGry, 7);
  EXPECT_EQ(gra->Gracz().sud_plansza[1][0], 7);
  // Off the rows a double click does nothing.
  gra->NowaGra();
  Ruch({700, 130});
  MyszDwuklik(*gra, okno);
  EXPECT_EQ(stan().EkranWyboru, 1);
}

// Highlights follow a change of screen, not only the pointer. POWTÓRZ is
// clicked, then another board opens with the pointer still over the button:
// it has nothing to redo there and is not drawn lit. Back on the selection
// screen the button under the pointer lights up at once.
TEST_F(Wskaznik, PodswietleniaPoZmianieEkranu) {
  // The images the frame draws at (x, y) from list l.
  const auto obrazyNa = [&](Lista l, int x, int y) {
    PlotnoNagrywajace p;
    tarsel::Klatka(*gra, okno, p, GodzinaDnia{});
    std::vector<int> i;
    for (const NaPlotnie& n : p.rysunki)
      if (n.co == NaPlotnie::Co::Obraz && n.lista == l && n.x == x && n.y == y) i.push_back(n.i);
    return i;
  };
  Otworz(0);
  RuchyDoCofnieciaIPowtorzenia();
  const Punkt powtorz = Srodek(regiony::PrzyciskPowtorz);
  Ruch(powtorz);
  EXPECT_EQ(obrazyNa(Lista::Drewno, 917, 547), std::vector<int>{18});
  Klik(powtorz);
  ASSERT_FALSE(gra->MoznaPowtorzyc());

  ASSERT_TRUE(gra->OtworzNowaGre(1));
  EXPECT_TRUE(obrazyNa(Lista::Drewno, 917, 547).empty());
  EXPECT_FALSE(okno.Podswietlony(Region::PrzyciskPowtorz));
  EXPECT_FALSE(okno.KursorReki);

  // The same board opened anew counts as a change too.
  RuchyDoCofnieciaIPowtorzenia();
  Ruch(powtorz);
  ASSERT_TRUE(okno.Podswietlony(Region::PrzyciskPowtorz));
  gra->ZacznijOdNowa();
  EXPECT_TRUE(obrazyNa(Lista::Drewno, 917, 547).empty());

  const Punkt graj = Srodek(regiony::PrzyciskGraj);
  Ruch(graj);
  ASSERT_FALSE(okno.Podswietlony(Region::PrzyciskGraj));
  gra->NowaGra();
  ASSERT_EQ(stan().EkranWyboru, 1);
  EXPECT_EQ(obrazyNa(Lista::DrewnoWyborGry, 853, 719), std::vector<int>{32});
  EXPECT_TRUE(okno.KursorReki);

  // Only the highlights: a game menu open under a pointer resting on another
  // menu bar entry stays open (a movement there would close it).
  ASSERT_TRUE(gra->OtworzNowaGre(2));
  Ruch(Srodek(regiony::PasekPomoc));
  okno.MenuRozwiniete = true;
  ASSERT_TRUE(gra->OtworzNowaGre(3));
  EXPECT_EQ(obrazyNa(Lista::Drewno_menu, 1, 2), std::vector<int>{19});
  EXPECT_TRUE(okno.MenuRozwiniete);
}
