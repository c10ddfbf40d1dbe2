/*
 * Builds the game's parts and holds small operations that read the active player's record: its
 * difficulty for the current kind, its candidate and conflict switches, and the game menu's save
 * and print entries.
 */
#include "game/gra.h"

#include <string>
#include <utility>

#include "board/uklad_ekranu.h"
#include "game/nauczyciel.h"

namespace tarsel {

Gra::Gra(Foldery foldery, Rozmowa& rozmowa, Zegar& zegar, GeneratorLosowy& los)
    : foldery_(std::move(foldery)),
      rozmowa_(rozmowa),
      zegar_(zegar),
      los_(los),
      model_(std::make_unique<Model>()),
      solver_(*model_),
      lista_(std::make_unique<ListaPlansz>()),
      pola_(std::make_unique<PolaEkranu>()),
      gracze_(foldery_) {}

Gra::~Gra() = default;

int Gra::Trudnosc() const {
  const int d = Gracz().sud_trudnosc[static_cast<std::size_t>(stan_.Rodzaj)];
  // Stored values outside 0..2, such as 5 or -1, are read as 0.
  return d >= 0 && d <= 2 ? d : 0;
}

void Gra::UstawPolaEkranu(int pomin, int uklad) {
  if (pomin == 0) WypelnijUklad(*pola_, uklad);
}

Pole Gra::PoleWPunkcie(int px, int py) const { return tarsel::PoleWPunkcie(*model_, *pola_, px, py); }

void Gra::OdswiezJesliPokazane() {
  if (Gracz().pokaz_podpowiedzi || Gracz().pokaz_konflikty) solver_.OdswiezPodpowiedzi();
}

void Gra::PrzelaczPodpowiedzi() {
  TGracz& g = Gracz();
  g.pokaz_podpowiedzi = !g.pokaz_podpowiedzi;
  if (g.pokaz_podpowiedzi) solver_.OdswiezPodpowiedzi();
}

void Gra::PrzelaczKonflikty() {
  TGracz& g = Gracz();
  g.pokaz_konflikty = !g.pokaz_konflikty;
  if (g.pokaz_konflikty)
    solver_.OdswiezPodpowiedzi();
  else
    model_->Konflikty = {};
}

void Gra::PowiedzOOdlozonych(const Odlozone& pliki) {
  if (!pliki.empty()) PowiedzNadPlansza(TekstOdlozenia(pliki), ZnakBlad);
}

void Gra::UstawMenuGry(bool planszaOdkryta) {
  if (!planszaOdkryta) {
    stan_.MenuZapisz = false;
    stan_.MenuDrukuj = false;
  } else if (stan_.WGrze()) {
    stan_.MenuDrukuj = true;
    // Saving only turns on here, once there is a move behind the cursor. It is never turned off
    // while the board is uncovered.
    if (MoznaCofnac()) stan_.MenuZapisz = true;
  }
}

}  // namespace tarsel
