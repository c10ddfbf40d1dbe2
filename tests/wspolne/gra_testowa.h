// A whole game on real files: a program folder with the fixture board files,
// a temporary user data folder with one player, a scripted Rozmowa, a clock
// moved by hand and a seeded random generator. What the game says waits in
// its outbox; Powiedziane() delivers it to the scripted Rozmowa, as the
// window does once an event has done its work.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "data/foldery.h"
#include "data/plik_plansz.h"
#include "data/statystyki.h"
#include "data/zapisy.h"
#include "dostep_testowy.h"
#include "folder_tymczasowy.h"
#include "game/gra.h"
#include "plansze_gry.h"
#include "rozmowa_nagrywajaca.h"

struct ZegarReczny : tarsel::Zegar {
  std::int64_t teraz = 1'000'000;
  std::int64_t Teraz() const override { return teraz; }
};

class GraTestowa : public ::testing::Test {
 protected:
  // The fixture board files: plansza1.xml holds 20 easy boards, 4 medium and
  // no hard one, plansza9.xml two of each, the other kinds one of each.
  static constexpr int Latwych = 20;
  static constexpr int Srednich = 4;

  GraTestowa() {
    tarsel::testy::KopiujPlansze(folder.Sciezka());
    foldery = tarsel::UstalFoldery(folder.Sciezka() / "program", folder.Sciezka() / "dane");
    std::filesystem::create_directories(foldery.Danych);
    gra = std::make_unique<tarsel::Gra>(foldery, rozmowa, zegar, los);
    tarsel::PlikGraczy& g = gra->gracze();
    g.NaprawPlikGraczy(g.OtworzPlikGraczy());
    g.DodajGracza("Ala");
    g.ZapiszPlikGraczy();
    gracz = g.IDGracza();
  }

  tarsel::StanGry& stan() { return tarsel::DostepTestowy::Stan(*gra); }
  const tarsel::Model& model() { return gra->model(); }
  // The outbox delivered: the messages shown and the questions answered.
  RozmowaNagrywajaca& Powiedziane() {
    gra->Dorecz();
    return rozmowa;
  }

  // Kind 1 at the difficulty, as the selection screen builds it.
  void Wybierz(int rodzaj = 1, int trudnosc = 0) {
    gra->WybierzRodzaj(rodzaj);
    gra->UstawPoziom(trudnosc);
  }

  // Opens the board at nr of kind 1, easy, as a new game.
  void Otworz(int nr = 0) {
    Wybierz();
    ASSERT_TRUE(gra->OtworzNowaGre(nr));
  }

  // The solution of the open board, solved from its givens.
  tarsel::Warstwa<int> Rozwiazanie() { return tarsel::testy::RozwiazanieGry(*gra); }

  // The empty live cells of the open board in board order.
  std::vector<tarsel::Pole> PustePola() {
    std::vector<tarsel::Pole> pola;
    for (int x = 0; x < tarsel::Bok; ++x)
      for (int y = 0; y < tarsel::Bok; ++y)
        if (model().Zywe(x, y) && model().Plansza[x][y] == 0) pola.push_back({x, y});
    return pola;
  }

  void Wpisz(tarsel::Pole p, int v) {
    gra->Zaznacz(p);
    gra->WpiszWartosc(v);
  }

  // The history of the open board left with one move to undo, or none,
  // whether the game is over or not; the selection stays.
  void RuchDoCofniecia(bool jest) {
    const int koniec = stan().KoniecGry;
    const tarsel::Pole zaznaczone{stan().ZaznaczoneX, stan().ZaznaczoneY};
    stan().KoniecGry = 0;
    while (gra->MoznaCofnac()) gra->Cofnij();
    if (jest) Wpisz(PustePola().front(), 1);
    gra->Zaznacz(zaznaczone);
    stan().KoniecGry = koniec;
  }

  // A digit that is wrong at p: a peer's digit... any digit but the solution's.
  static int ZlaCyfra(const tarsel::Warstwa<int>& r, tarsel::Pole p) { return r[p.x][p.y] % 9 + 1; }

  // The player's statistics of a board as the file on disk holds them.
  tarsel::WpisListy WpisNaDysku(int nr, int rodzaj = 1, int trudnosc = 0) {
    tarsel::PlikStatystyk plik;
    EXPECT_EQ(plik.OtworzPlikStatystyk(foldery, "gra" + std::to_string(rodzaj) + ".xml"), tarsel::Otwarty);
    plik.WybierzStatystyki(trudnosc == 0, trudnosc == 1, trudnosc == 2);
    auto lista = std::make_unique<tarsel::ListaPlansz>();
    tarsel::WypelnijListePlansz(plik, *lista, gracz, nr, plik.LiczbaWybranych() - 1);
    return (*lista)[static_cast<std::size_t>(nr)];
  }

  // The player's record as the player file on disk holds it.
  tarsel::TGracz GraczNaDysku() {
    tarsel::PlikGraczy plik(foldery);
    plik.OtworzIWczytajGraczy();
    return plik.Gracz(gracz);
  }

  // The player's saved position of a board as the files on disk hold it.
  std::unique_ptr<tarsel::Model> ZapisNaDysku(int nr, int rodzaj = 1, int trudnosc = 0) {
    tarsel::PlikPlansz plansze;
    EXPECT_EQ(plansze.OtworzPlikPlansz(foldery.Programu, "plansza" + std::to_string(rodzaj) + ".xml", rozmowa),
              tarsel::Otwarty);
    plansze.WybierzPlansze(trudnosc == 0, trudnosc == 1, trudnosc == 2);
    auto m = std::make_unique<tarsel::Model>();
    plansze.WczytajPlansze(nr, *m);
    tarsel::PlikZapisow zapisy;
    EXPECT_EQ(zapisy.OtworzPlikZapisow(foldery, "gra_tl" + std::to_string(rodzaj) + ".xml"), tarsel::Otwarty);
    zapisy.WybierzZapisy(trudnosc == 0, trudnosc == 1, trudnosc == 2);
    zapisy.WczytajZapisanaPlansze(nr, gracz, *m);
    return m;
  }

  FolderTymczasowy folder;
  tarsel::Foldery foldery;
  RozmowaNagrywajaca rozmowa;
  ZegarReczny zegar;
  tarsel::GeneratorZZiarnem los{7};
  std::unique_ptr<tarsel::Gra> gra;
  int gracz = 0;
};
