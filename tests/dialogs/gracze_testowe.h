// Shared by the players dialog tests: a player file in a temporary folder,
// a scripted Rozmowa seen through the main window's boxes (nadOknem), which
// also notes the window's "a box is up" flag at each question, and the
// player file as a fresh load from disk sees it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "folder_graczy.h"
#include "rozmowa_nagrywajaca.h"
#include "ui/rozmowa_nad_oknem.h"

struct RozmowaZFlaga : RozmowaNagrywajaca {
  tarsel::StanOkna okno;
  tarsel::RozmowaNadOknem nadOknem{*this, okno};
  std::vector<bool> flagiPytan;  // okno.OknoDialogu while each question was up

  bool Pytanie(const std::string& tekst) override {
    flagiPytan.push_back(okno.OknoDialogu);
    return RozmowaNagrywajaca::Pytanie(tekst);
  }
};

// The player file on disk: the active number and (number, name) in file order.
struct GraczeNaDysku {
  int aktywny = -1;
  std::vector<std::pair<int, std::string>> gracze;
  bool operator==(const GraczeNaDysku&) const = default;
  friend void PrintTo(const GraczeNaDysku& g, std::ostream* os) {
    *os << "{aktywny " << g.aktywny << ";";
    for (const auto& [n, nazwa] : g.gracze) *os << " " << n << ":\"" << nazwa << "\"";
    *os << "}";
  }
};

class GraczeTest : public ::testing::Test {
 protected:
  // Writes the player file and loads it as start-up does.
  void Zaladuj(int aktywny, int ostatni, const std::vector<std::pair<int, std::string>>& gracze) {
    f.Zapisz(PlikGraczyXml(aktywny, ostatni, gracze));
    f.Otworz();
  }

  GraczeNaDysku NaDysku() const {
    tarsel::PlikGraczy plik{tarsel::Foldery{f.folder.Sciezka() / "program", f.Danych()}};
    EXPECT_EQ(plik.OtworzPlikGraczy(), tarsel::Otwarty);
    plik.WczytajGraczy();
    GraczeNaDysku g{plik.IDGracza(), {}};
    for (int i = 0; i < plik.IloscGraczy(); ++i)
      g.gracze.emplace_back(plik.ListaPomocnicza()[i].id_gracza, plik.ListaPomocnicza()[i].nazwa);
    return g;
  }

  FolderGraczy f;
  RozmowaZFlaga rozmowa;
};
