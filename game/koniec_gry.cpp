// Finishing a board, giving up, the solvability check and revealing cells.
#include <exception>

#include "data/blad.h"
#include "game/gra.h"
#include "game/teksty.h"

namespace tarsel {

// The success is written before the message waits for the player. The
// player is told of it even when the write fails, and then of the error
// (the caller shows it); the entry keeps the success, so the next write of
// the board's statistics records it.
void Gra::GraZakonczona(int wynik) {
  if (wynik != 2 || !stan_.WGrze()) return;
  stan_.KoniecGry = KoniecGryKoniec;
  stan_.MenuZapisz = false;
  stan_.MenuDrukuj = false;
  WpisListy& wpis = Biezacy();
  wpis.IL_SUKCESOW += 1;
  const int czas = CzasRozgrywki();
  if (wpis.NAJLEPSZY_CZAS == 0 || czas < wpis.NAJLEPSZY_CZAS) wpis.NAJLEPSZY_CZAS = czas;
  std::exception_ptr blad;
  try {
    ZapiszStatystyke();
  } catch (const BladDanych&) {
    blad = std::current_exception();
  }
  Pokaz(teksty::Brawo, ZnakBrak, false);
  if (blad) std::rethrow_exception(blad);
}

void Gra::PoddajeSie() {
  if (!Pytaj(teksty::CzyPoddac)) return;
  solver_.RozwiazZPlanszy();
  if (solver_.Przerwij) {
    if (!Pytaj(teksty::CzyPodacRozwiazanie)) {
      OdswiezJesliPokazane();  // the solve overwrote the shown candidates
      return;
    }
    PrzeniesCzas();
    PrzeladujPlansze();
  }
  solver_.RozwiazOdStalych();
  stan_.KoniecGry = KoniecGryKoniec;
  stan_.MenuZapisz = false;
  stan_.MenuDrukuj = false;
  Biezacy().IL_PODDAN += 1;
  ZapiszStatystyke();
}

void Gra::CzySudokuJestDoRozwiazania() {
  stan_.OknoDialogu = true;
  solver_.RozwiazZPlanszy();
  OdswiezJesliPokazane();
  if (solver_.Przerwij)
    Pokaz(teksty::NieDoRozwiazania, ZnakBlad, true);
  else
    Pokaz(teksty::DoRozwiazania, ZnakSukces, true);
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
    Pokaz(teksty::NieMogeWykonac, ZnakBlad, true);
    return;
  }
  const auto pole = solver_.WstawPodpowiedz(x, y, historia_, stan_.MenuZapisz, [this](int n) { return los_.Losuj(n); });
  if (pole) {
    stan_.ZaznaczoneX = pole->x;
    stan_.ZaznaczoneY = pole->y;
    stan_.MoznaCofnac = true;
    stan_.MoznaPowtorzyc = false;
  }
  if (stan_.WGrze()) GraZakonczona(solver_.SprawdzKoniec());
  OdswiezJesliPokazane();
}

}  // namespace tarsel
