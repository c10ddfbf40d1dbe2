// Saving the game and committing the playing time to the statistics.
#include "game/gra.h"
#include "game/teksty.h"

namespace tarsel {

void Gra::ZapiszStatystyke() { plikStatystyk_.ZapiszStatystyke(stan_.IDGry, IDGracza(), Biezacy()); }

void Gra::ZapiszGre() {
  if (!MoznaCofnac()) return;
  if (Biezacy().IL_ZAPISOW != 0)
    skrzynka_.Zapytaj(std::string(teksty::CzyZastapicZapis), [this] { ZapiszPlansze(); });
  else
    ZapiszPlansze();
}

// The position is written before the counters, and both before the history
// is dropped: a write that fails leaves the moves to undo and nothing
// counted as saved.
void Gra::ZapiszPlansze() {
  WpisListy& wpis = Biezacy();
  WpisListy zapisany = wpis;
  zapisany.IL_ZAPISOW += 1;
  zapisany.CZAS_OST_ZAPIS = stan_.CzasSesji + stan_.CzasZapisuBazowy;
  plikZapisow_.ZapiszPlansze(stan_.IDGry, IDGracza(), *model_);
  plikStatystyk_.ZapiszStatystyke(stan_.IDGry, IDGracza(), zapisany);

  wpis = zapisany;
  stan_.GraZapisana = true;
  stan_.MenuWczytaj = true;
  historia_.WyczyscHistorie();
  stan_.MenuZapisz = false;
}

void Gra::PrzeniesCzas() {
  WpisListy& wpis = Biezacy();
  if (stan_.GraZapisana) wpis.CZAS_OST_ZAPIS = stan_.CzasSesji + stan_.CzasZapisuBazowy;
  wpis.CZAS = stan_.CzasBazowy + stan_.CzasSesji;
}

void Gra::ZapiszCzas() {
  if (!NaLiscie(stan_.IDGry)) return;  // no board of this list
  PrzeniesCzas();
  stan_.CzasSesji = 0;
  ZapiszStatystyke();
}

}  // namespace tarsel
