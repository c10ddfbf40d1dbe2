// Wyrocznia: the solver written out a second time, step by step as the
// algorithm reads, on data of its own: candidates and peer digits as text,
// the trail as text entries, the status as the texts "", "unique", "error".
// Nothing here is meant to be fast; it exists to be checked against.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tarsel {

class Wyrocznia {
 public:
  static constexpr int N = 21;
  using Warstwa = std::array<std::array<int, N>, N>;
  using WarstwaTekstu = std::array<std::array<std::string, N>, N>;

  int Rodzaj = 1;

  // Board layers, indexed [x][y].
  Warstwa Plansza{};
  Warstwa Stale{};
  Warstwa Rozwiazanie{};
  Warstwa Kwadrat{};
  Warstwa Strefa{};
  Warstwa StrefaDod{};
  Warstwa Konflikty{};
  Warstwa BezKandydatow{};
  WarstwaTekstu Zajete{};
  WarstwaTekstu Kandydaci{};

  // Solver state.
  std::string StatusSzukania;
  std::string ZnalezionaCyfra;
  int ZnalezionyX = 0;
  int ZnalezionyY = 0;
  std::string MinKandydaci;
  int MinX = 0;
  int MinY = 0;
  std::vector<std::string> Sciezka;
  std::string OstatniZdjety;
  bool Przerwij = false;
  bool JestKonflikt = false;
  int IleOtwartych = 0;
  int IleNaStarcie = 0;
  int IleCofniec = 0;
  int Iteracje = 0;  // main-loop iterations of the last Szukaj, for coverage counts

  void KopiujDoRozwiazania();
  void KopiujDoPlanszy();
  void ZostawStale();

  void SkanujSasiadow();
  void LiczKandydatow(bool stopNaBledzie);
  void OdswiezPodpowiedzi();
  void PojedynczyKandydat();
  void UkrytyWBloku();
  void UkrytyWLinii();
  void Wstaw();
  bool KrokLogiczny();
  void Propaguj();
  void NajmniejKandydatow();
  void Zgadnij();
  void WrocDoProby();
  void ZdejmijWpis();
  void PrzygotujSzukanie();
  void Szukaj();
  void RozwiazZPlanszy();
  void RozwiazOdStalych();
  int SprawdzKoniec();

 private:
  bool BlizniakWLinii(int x, int y) const;
  int RowneWBloku(int x, int y) const;
  bool OstatniJestZnacznikiem() const;
};

}  // namespace tarsel
