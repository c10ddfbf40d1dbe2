// A game on the shipped board files, in a temporary data folder with one
// player, for the benchmarks: questions are answered yes, messages dropped
// (RozmowaBezGracza).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "folder_tymczasowy.h"
#include "game/gra.h"

struct GraNaPlikach {
  FolderTymczasowy folder;
  tarsel::RozmowaBezGracza rozmowa;
  tarsel::ZegarSystemowy zegar;
  tarsel::GeneratorZZiarnem los{1};
  std::unique_ptr<tarsel::Gra> gra;

  // The kind's list at the difficulty, on the selection screen.
  GraNaPlikach(int rodzaj, int trudnosc) {
    gra = std::make_unique<tarsel::Gra>(tarsel::UstalFoldery(TARSEL_CONTENT_DIR, folder.Sciezka()), rozmowa, zegar,
                                        los);
    std::filesystem::create_directories(gra->foldery().Danych);
    tarsel::PlikGraczy& g = gra->gracze();
    g.NaprawPlikGraczy(g.OtworzPlikGraczy());
    g.DodajGracza("Bench");
    gra->WybierzRodzaj(rodzaj);
    gra->UstawPoziom(trudnosc);
  }

  // The first empty live cell of the open board in board order.
  tarsel::Pole Puste() const {
    for (int x = 0; x < tarsel::Bok; ++x)
      for (int y = 0; y < tarsel::Bok; ++y)
        if (gra->model().Zywe(x, y) && gra->model().Plansza[x][y] == 0) return {x, y};
    return {-1, -1};
  }
};
