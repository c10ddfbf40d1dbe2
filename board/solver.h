// The solver: peer scan, candidate pass, single-digit deductions and a
// bounded depth-first search, all on the Rozwiazanie layer of the model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/generator_losowy.h"
#include "board/historia.h"
#include "board/model.h"
#include "board/struktura.h"

namespace tarsel {

enum class Status : std::uint8_t {
  Pusty,   // nothing found
  Unique,  // a single was found: ZnalezionaCyfra at (ZnalezionyX, ZnalezionyY)
  Error,   // a contradiction was found
};

struct WpisSciezki {
  enum class Typ : std::uint8_t { Znacznik, Proba, Wstawienie };
  Typ typ = Typ::Znacznik;
  int cyfra = 0;
  int x = 0;
  int y = 0;
  ZbiorCyfr kandydaci = 0;  // a guess: the cell's candidates when it was made
  bool operator==(const WpisSciezki&) const = default;
};

// "---try---", "3(4,12) 357" (a guess) or "7(0,5)" (a placement).
std::string TekstWpisu(const WpisSciezki& w);

class Solver {
 public:
  static constexpr int LimitIteracji = 300;
  static constexpr int LimitCofniec = 5;

  explicit Solver(Model& m) : m_(m) {}

  int Rodzaj = 1;  // the kind being played; 6 skips the block step

  Status StatusSzukania = Status::Pusty;
  int ZnalezionaCyfra = 0;
  int ZnalezionyX = 0;
  int ZnalezionyY = 0;
  ZbiorCyfr MinKandydaci = 0;
  int MinX = 0;
  int MinY = 0;
  std::vector<WpisSciezki> Sciezka;
  std::optional<WpisSciezki> OstatniZdjety;
  bool Przerwij = false;
  bool JestKonflikt = false;
  int IleOtwartych = 0;
  int IleNaStarcie = 0;
  int IleCofniec = 0;

  // Operations used by the game.
  void SkanujSasiadow();
  void LiczKandydatow(bool stopNaBledzie);
  void OdswiezPodpowiedzi();
  void RozwiazZPlanszy();
  void RozwiazOdStalych();
  int SprawdzKoniec();  // 0 not full, 1 full with a conflict, 2 solved
  // Writes one solution digit into Plansza at (x, y), or, when x or y is -1,
  // at a trail cell drawn with los. Records the change in the history.
  // Returns the cell written, or nothing when no hint was possible.
  std::optional<Pole> WstawPodpowiedz(int x, int y, Historia& historia, GeneratorLosowy& los);

  // Internal steps, open for tests.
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

 private:
  bool OstatniToZnacznik() const {
    return !Sciezka.empty() && Sciezka.back().typ == WpisSciezki::Typ::Znacznik;
  }
  void Znaleziono(int cyfra, int x, int y);
  bool UkrytyWLinii(bool kolumna, int linia);
  bool BlizniakWLinii(int x, int y, ZbiorCyfr k) const;
  bool BlizniakWBloku(int x, int y, ZbiorCyfr k) const;

  Model& m_;
  Struktura struktura_;
  std::vector<std::uint32_t> widziane_;  // digits seen once / twice per group
};

}  // namespace tarsel
