// "Wyjaśnij": the next logical step on the board, explained.
#include "game/gra.h"
#include "game/nauczyciel.h"
#include "game/teksty.h"

namespace tarsel {

void Gra::Wyjasnij() {
  if (stan_.EkranWyboru != 0 || !stan_.WGrze() || stan_.Pauza) return;
  if (!nauczyciel_) nauczyciel_ = std::make_unique<Nauczyciel>(*model_);
  Nauczyciel& n = *nauczyciel_;
  const bool litery = Gracz().rodz_znakow == 1;
  const Wyjasnienie* pokazane = wyjasnienie();
  // A step on show is taken; wrong entries on show, or nothing, start anew
  // from the player's digits.
  if (pokazane != nullptr && pokazane->bledne.empty()) {
    if (!n.Pokazany()) return;  // no step left to take
    // A digit goes in as a hint's does.
    const KrokRozwiazania krok = *n.Pokazany();
    n.WykonajPokazany();
    if (krok.Wstawia()) {
      Zaznacz(n.PoleKomorki(krok.pole));
      WpiszWartosc(krok.cyfra);
      if (!stan_.WGrze()) {
        wyjasnienie_.reset();
        return;
      }
    }
  } else {
    const std::vector<Pole> bledne = n.Bledne(*model_);
    if (!bledne.empty()) {
      wyjasnienie_ = Nauczyciel::OpisBledow(bledne, litery);
      wyjasnienie_->plansza = model_->Plansza;
      return;
    }
    n.Zacznij(*model_);
  }
  if (n.Nastepny()) {
    wyjasnienie_ = n.Opis(litery);
  } else {
    wyjasnienie_ = Wyjasnienie{};
    wyjasnienie_->tytul = teksty::BrakKroku;
    wyjasnienie_->tekst = teksty::NieZnamKroku;
  }
  wyjasnienie_->plansza = model_->Plansza;
}

bool Gra::ZakonczWyjasnienie() {
  const bool bylo = wyjasnienie() != nullptr;
  wyjasnienie_.reset();
  return bylo;
}

const Wyjasnienie* Gra::wyjasnienie() const {
  if (!wyjasnienie_ || stan_.EkranWyboru != 0 || !stan_.WGrze() || wyjasnienie_->plansza != model_->Plansza)
    return nullptr;
  return &*wyjasnienie_;
}

}  // namespace tarsel
