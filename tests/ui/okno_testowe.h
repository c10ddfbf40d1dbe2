// The main window's state over a whole game on real files, with the windows
// and program actions recorded instead of opened.
#pragma once

#include <string>
#include <vector>

#include "game/regiony.h"
#include "gra_testowa.h"
#include "ui/polecenia.h"
#include "ui/stan_okna.h"

struct PoleceniaNagrywajace : tarsel::Polecenia {
  std::vector<std::string> wywolane;
  void okienko_pomoc() override { wywolane.push_back("pomoc"); }
  void okienko_graczy() override { wywolane.push_back("graczy"); }
  void okienko_Ustawien() override { wywolane.push_back("Ustawien"); }
  void okienko_tajemnice() override { wywolane.push_back("tajemnice"); }
  void okienko_zapisow() override { wywolane.push_back("zapisow"); }
  void okienko_drukuj_opcje(int tryb) override { wywolane.push_back("drukuj " + std::to_string(tryb)); }
  void pokazOstatniKomunikat() override { wywolane.push_back("komunikat"); }
  void UstawTrybEkranu() override { wywolane.push_back("tryb"); }
  void UruchomGre() override { wywolane.push_back("uruchom"); }
  void ZamknijOkno() override { wywolane.push_back("zamknij"); }
};

struct Punkt {
  int x, y;
};

class OknoTestowe : public GraTestowa {
 protected:
  static Punkt Srodek(const tarsel::Prostokat& r) { return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2}; }

  // The centre of a cell's square on the screen.
  Punkt Srodek(tarsel::Pole p) {
    const tarsel::KwadratPola& k = gra->pola()[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)];
    return {k.X + k.Rozmiar / 2, k.Y + k.Rozmiar / 2};
  }

  // A given of the open board, and an empty cell.
  tarsel::Pole Dana() {
    for (int x = 0; x < tarsel::Bok; ++x)
      for (int y = 0; y < tarsel::Bok; ++y)
        if (model().Zywe(x, y) && model().Stale[x][y] == 1) return {x, y};
    ADD_FAILURE() << "no given";
    return {-1, -1};
  }

  tarsel::Pole Zaznaczone() { return {stan().ZaznaczoneX, stan().ZaznaczoneY}; }

  tarsel::StanOkna okno;
  PoleceniaNagrywajace polecenia;
};
