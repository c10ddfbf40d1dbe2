// How an event of the main window runs the commands it starts: the list's
// view first follows a list the game built meanwhile, a data error the
// commands throw is told into the outbox, and the outbox is delivered once
// they have done their work. Never inside the frame's tick, which leaves
// what it has to say in the outbox for the window.
#pragma once

#include "game/gra.h"
#include "game/raport_bledu.h"
#include "ui/lista_wyboru.h"
#include "ui/stan_okna.h"

namespace tarsel {

template <typename Polecenie>
void Obsluz(Gra& gra, StanOkna& okno, Polecenie&& polecenie) {
  RaportBledu(gra.skrzynka(), [&] {
    WidokNowejListy(gra, okno);
    polecenie();
  });
  RaportBledu(gra.skrzynka(), [&] { WidokNowejListy(gra, okno); });
  gra.Dorecz();
}

}  // namespace tarsel
