/*
 * Sets up a board in play on a fresh Scena and opens the digit panel beside an empty cell.
 */
#include "plansza_w_grze.h"

#include "ui/panel_cyfr.h"

namespace tarsel::zrzuty {

std::unique_ptr<Scena> PlanszaWGrze(const std::filesystem::path& gra, const ZestawObrazow& obrazy, int rodzaj,
                                    bool kandydaci) {
  auto s = std::make_unique<Scena>(gra, obrazy);
  s->Otworz(rodzaj, 0, rodzaj >= 8 ? 60 : 12);
  s->gra().Gracz().pokaz_konflikty = true;
  // Konflikt fills the first empty cell, so the notes that follow land in the next one.
  s->Konflikt();
  s->Notatki({2, 5, 8});
  s->gra().Gracz().pokaz_podpowiedzi = kandydaci;
  s->gra().OdswiezJesliPokazane();
  OtworzPanelCyfr(s->gra(), s->glowna().okno(), s->Puste());
  return s;
}

}  // namespace tarsel::zrzuty
