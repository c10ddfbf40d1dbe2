// Saved games made as a player makes them: a board of a kind and difficulty
// opened, one digit entered, the game saved.
#pragma once

#include "gra_testowa.h"

class ZapisyTest : public GraTestowa {
 protected:
  void Zapisz(int rodzaj, int trudnosc, int nr) {
    Wybierz(rodzaj, trudnosc);
    ASSERT_TRUE(gra->OtworzNowaGre(nr));
    const tarsel::Pole p = PustePola().front();
    Wpisz(p, Rozwiazanie()[p.x][p.y]);
    gra->ZapiszGre();
    ASSERT_EQ(WpisNaDysku(nr, rodzaj, trudnosc).IL_ZAPISOW, 1);
  }

  // A second player, Ola, made active.
  int DodajOle() {
    tarsel::PlikGraczy& g = gra->gracze();
    g.DodajGracza("Ola");
    return g.IDGracza();
  }
};
