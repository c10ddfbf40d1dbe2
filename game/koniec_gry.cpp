// Finishing a board, giving up, the solvability check and revealing cells.
#include "data/blad.h"
#include "game/gra.h"
#include "game/teksty.h"

namespace tarsel {

// The success is written before the message waits for the player. The
// player is told of it even when the write fails, and then of the error;
// the entry keeps the success, so the next write of the board's statistics
// records it.
void Gra::GraZakonczona(int wynik) {
  if (wynik != 2 || !stan_.WGrze()) return;
  stan_.KoniecGry = KoniecGryKoniec;
  stan_.MenuZapisz = false;
  stan_.MenuDrukuj = false;
  WpisListy& wpis = Biezacy();
  wpis.IL_SUKCESOW += 1;
  const int czas = CzasRozgrywki();
  if (wpis.NAJLEPSZY_CZAS == 0 || czas < wpis.NAJLEPSZY_CZAS) wpis.NAJLEPSZY_CZAS = czas;
  std::string blad;
  try {
    ZapiszStatystyke();
  } catch (const BladDanych& b) {
    blad = b.what();
  }
  Powiedz(teksty::Brawo, ZnakBrak);
  if (!blad.empty()) Powiedz(blad, ZnakBlad);
}

void Gra::PoddajeSie() {
  skrzynka_.Zapytaj(std::string(teksty::CzyPoddac), [this] { Poddaj(); });
}

// The player confirmed giving up. A board that cannot be solved as it
// stands is asked about once more; a yes reloads it from its givens.
void Gra::Poddaj() {
  solver_.RozwiazZPlanszy();
  const auto rozwiaz = [this] {
    solver_.RozwiazOdStalych();
    stan_.KoniecGry = KoniecGryKoniec;
    stan_.MenuZapisz = false;
    stan_.MenuDrukuj = false;
    Biezacy().IL_PODDAN += 1;
    ZapiszStatystyke();
  };
  if (!solver_.Przerwij) return rozwiaz();
  OdswiezJesliPokazane();  // the solve overwrote the shown candidates
  skrzynka_.Zapytaj(std::string(teksty::CzyPodacRozwiazanie), [this, rozwiaz] {
    PrzeniesCzas();
    PrzeladujPlansze();
    rozwiaz();
  });
}

void Gra::CzySudokuJestDoRozwiazania() {
  solver_.RozwiazZPlanszy();
  OdswiezJesliPokazane();
  if (solver_.Przerwij)
    PowiedzNadPlansza(teksty::NieDoRozwiazania, ZnakBlad);
  else
    PowiedzNadPlansza(teksty::DoRozwiazania, ZnakSukces);
}

namespace {
inline constexpr int Losowe = -1;
}

void Gra::PokazWLosowymPolu() { PokazPole(Losowe, Losowe); }
void Gra::PokazWZaznaczonymPolu() { PokazPole(stan_.ZaznaczoneX, stan_.ZaznaczoneY); }

void Gra::PokazPole(int x, int y) {
  solver_.RozwiazZPlanszy();
  if (solver_.Przerwij) {
    OdswiezJesliPokazane();
    PowiedzNadPlansza(teksty::NieMogeWykonac, ZnakBlad);
    return;
  }
  const auto pole = solver_.WstawPodpowiedz(x, y, historia_, los_);
  if (pole) {
    stan_.ZaznaczoneX = pole->x;
    stan_.ZaznaczoneY = pole->y;
    PoRuchu();
  }
  if (stan_.WGrze()) GraZakonczona(solver_.SprawdzKoniec());
  OdswiezJesliPokazane();
}

}  // namespace tarsel
