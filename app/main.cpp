// Until the game window exists: loads one board from a board file and prints
// it with its solution.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "board/model.h"
#include "board/solver.h"
#include "data/blad.h"
#include "data/plik_plansz.h"
#include "data/rozmowa.h"

namespace {

class RozmowaKonsoli : public tarsel::Rozmowa {
 public:
  void PokazKomunikat(const std::string& tekst, int) override { std::cerr << tekst << "\n"; }
  bool Pytanie(const std::string& tekst) override {
    std::cerr << tekst << "\n";
    return false;
  }
};

// The live cells' bounding box, one text row per board row.
void Drukuj(const tarsel::Model& m, const tarsel::Warstwa<int>& w) {
  int x0 = tarsel::Bok, y0 = tarsel::Bok, x1 = -1, y1 = -1;
  for (int x = 0; x < tarsel::Bok; ++x)
    for (int y = 0; y < tarsel::Bok; ++y)
      if (m.Zywe(x, y)) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  for (int y = y0; y <= y1; ++y) {
    std::string wiersz;
    for (int x = x0; x <= x1; ++x) {
      if (x > x0 && x % 3 == 0) wiersz += ' ';
      wiersz += !m.Zywe(x, y) ? ' ' : w[x][y] == 0 ? '.' : static_cast<char>('0' + w[x][y]);
    }
    std::cout << wiersz << "\n";
    if (y % 3 == 2 && y < y1) std::cout << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path program = fs::canonical(fs::path(argv[0])).parent_path();
  fs::path plik = argc > 1 && *argv[1] ? fs::path(argv[1]) : program / "Plansza" / "plansza1.xml";
  const int pozycja = argc > 2 ? std::atoi(argv[2]) : 0;
  plik = fs::absolute(plik);

  RozmowaKonsoli rozmowa;
  tarsel::PlikPlansz plansze;
  // The loader looks for <folder>/Plansza/<name>.
  if (plansze.OtworzPlikPlansz(plik.parent_path().parent_path(), plik.filename().string(), rozmowa) != 0)
    return 1;
  try {
    plansze.WybierzPlansze(true, true, true);
    tarsel::Model m;
    plansze.WczytajPlansze(pozycja, m);
    std::cout << plik.filename().string() << ", plansza " << pozycja + 1 << " z " << plansze.LiczbaPlansz()
              << "\n\n";
    Drukuj(m, m.Plansza);

    tarsel::Solver solver(m);
    solver.RozwiazZPlanszy();
    if (solver.Przerwij) {
      std::cout << "\nTa plansza sudoku\njest nie do rozwiązania.\n";
      return 2;
    }
    std::cout << "\nRozwiązanie:\n\n";
    Drukuj(m, m.Rozwiazanie);
  } catch (const tarsel::BladDanych& b) {
    std::cerr << b.what() << "\n";
    return 1;
  }
  return 0;
}
