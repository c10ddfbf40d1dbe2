#include "ui/polecenia_okna.h"

#include "game/teksty.h"

namespace tarsel {

void OtworzOknoPaska(Gra& gra, OknoPaska okno, Polecenia& polecenia) {
  gra.stan().MenuRozwiniete = false;
  switch (okno) {
    case OknoPaska::Pomoc:
      polecenia.okienko_pomoc();
      break;
    case OknoPaska::Gracze:
      polecenia.okienko_graczy();
      break;
    case OknoPaska::Ustawienia:
      polecenia.okienko_Ustawien();
      polecenia.UstawTrybEkranu();
      break;
    case OknoPaska::Tajemnice:
      polecenia.okienko_tajemnice();
      break;
    case OknoPaska::Komunikat:
      polecenia.pokazOstatniKomunikat();
      break;
  }
}

void ZwinMenuGry(StanGry& stan) {
  stan.MenuRozwiniete = false;
  stan.PodswietlonyWiersz = 0;
}

void PolecenieOdNowa(Gra& gra) {
  ZwinMenuGry(gra.stan());
  gra.ZacznijOdNowa();
}

void PolecenieNowaGra(Gra& gra) {
  ZwinMenuGry(gra.stan());
  gra.NowaGra();
}

void PolecenieWczytaj(Gra& gra, Polecenia& polecenia) {
  ZwinMenuGry(gra.stan());
  if (gra.CzySaZapisaneGry()) polecenia.okienko_zapisow();
}

bool PlanszaCzynna(const StanGry& s, const StanOkna& okno) { return s.WGrze() && okno.ZaslonaOtwartaCala(); }

bool WybranaMaZapis(Gra& gra) {
  const int nr = gra.stan().IDGry;
  return gra.NaLiscie(nr) && gra.Wpis(nr).IL_ZAPISOW > 0;
}

void GrajWybrana(Gra& gra, StanOkna& okno, bool zapisana) {
  if (!gra.OpuscPlansze(teksty::NowaGraBezZapisu)) return;
  okno.PozycjaZaslony = ZaslonaOtwarta;
  const int nr = gra.stan().IDGry;
  if (zapisana)
    gra.OtworzZapisanaGre(nr);
  else
    gra.OtworzNowaGre(nr);
}

void OtworzWybrana(Gra& gra, StanOkna& okno) {
  GrajWybrana(gra, okno, gra.Gracz().dwuklik_listy_gier != 1 && WybranaMaZapis(gra));
}

}  // namespace tarsel
