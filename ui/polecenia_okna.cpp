/*
 * Turns menu-bar choices, game-menu entries and the list's selected board into calls on the game
 * and on the Polecenia port. Along the way it keeps the window's menu and message flags in step.
 * Most commands close the game menu before acting. Playing a board goes through Gra::OpuscPlansze,
 * whose follow-up opens the cover and then the board.
 */
#include "ui/polecenia_okna.h"

#include "game/teksty.h"

namespace tarsel {

void OtworzOknoPaska(StanOkna& stan, OknoPaska okno, Polecenia& polecenia) {
  stan.MenuRozwiniete = false;
  switch (okno) {
    case OknoPaska::Pomoc:
      polecenia.okienko_pomoc();
      break;
    case OknoPaska::Gracze:
      polecenia.okienko_graczy();
      break;
    case OknoPaska::Ustawienia:
      polecenia.okienko_Ustawien();
      // The display mode is applied again once the options window returns, because the player may
      // have changed full screen there.
      polecenia.UstawTrybEkranu();
      break;
    case OknoPaska::Tajemnice:
      polecenia.okienko_tajemnice();
      break;
    case OknoPaska::Komunikat:
      PokazWiadomosc(stan, polecenia);
      break;
  }
}

void PokazWiadomosc(StanOkna& stan, Polecenia& polecenia) {
  polecenia.pokazOstatniKomunikat();
  // The flag clears only after the message window has returned.
  stan.NowyKomunikat = false;
}

void ZwinMenuGry(StanOkna& okno) {
  okno.MenuRozwiniete = false;
  okno.PodswietlonyWiersz = 0;
}

void PolecenieOdNowa(Gra& gra, StanOkna& okno) {
  ZwinMenuGry(okno);
  gra.ZacznijOdNowa();
}

void PolecenieNowaGra(Gra& gra, StanOkna& okno) {
  ZwinMenuGry(okno);
  gra.NowaGra();
}

void PolecenieWczytaj(Gra& gra, StanOkna& okno, Polecenia& polecenia) {
  ZwinMenuGry(okno);
  // The menu closes even when there are no saved games and no window opens.
  if (gra.CzySaZapisaneGry()) polecenia.okienko_zapisow();
}

void PolecenieZapisz(Gra& gra, StanOkna& okno) {
  // With nothing to undo, nothing is saved and the menu stays as it was.
  if (!gra.MoznaCofnac()) return;
  ZwinMenuGry(okno);
  gra.ZapiszGre();
}

bool PlanszaCzynna(const StanGry& s, const StanOkna& okno) { return s.WGrze() && okno.ZaslonaOtwartaCala(); }

std::array<bool, regiony::WierszeMenuGry> WierszeMenuGryCzynne(const StanGry& s, const StanOkna& okno) {
  // The order matches the menu's rows from the top; the last row acts only with a game on a fully
  // uncovered board.
  return {s.MenuOdNowa, s.MenuNowa, s.MenuWczytaj, s.MenuZapisz, s.MenuDrukuj, PlanszaCzynna(s, okno)};
}

bool WybranaMaZapis(Gra& gra) {
  const int nr = gra.stan().IDGry;
  // NaLiscie is checked first, so an ID not on the list gives false without reading an entry.
  return gra.NaLiscie(nr) && gra.Wpis(nr).IL_ZAPISOW > 0;
}

// The follow-up holds the window's state: the window outlives its outbox.
void GrajWybrana(Gra& gra, StanOkna& okno, bool zapisana) {
  gra.OpuscPlansze(teksty::NowaGraBezZapisu, [&gra, &okno, zapisana] {
    okno.PozycjaZaslony = ZaslonaOtwarta;
    const int nr = gra.stan().IDGry;
    // The board number is read when the follow-up runs, not when the question is asked.
    if (zapisana)
      gra.OtworzZapisanaGre(nr);
    else
      gra.OtworzNowaGre(nr);
  });
}

void OtworzWybrana(Gra& gra, StanOkna& okno) {
  // A dwuklik_listy_gier of 1 always starts anew; any other value uses the save when the board has
  // one.
  GrajWybrana(gra, okno, gra.Gracz().dwuklik_listy_gier != 1 && WybranaMaZapis(gra));
}

}  // namespace tarsel
