// The clock: one second counted each time a whole second has passed since
// the last count, the fraction beyond it dropped.
#include "game/gra.h"

namespace tarsel {

namespace {
inline constexpr std::int64_t Sekunda = 1000;
}

// The seconds of the time since the last count, read as a time of day, must
// not be 0: exactly 60 s (or 3600 s ...) counts nothing yet.
void Gra::LiczCzas() {
  const std::int64_t d = stan_.CzasKlatki - stan_.ZnacznikSekundy;
  if (d < 0 || (d / Sekunda) % 60 == 0) return;
  if (!stan_.Pauza && stan_.WGrze()) stan_.CzasSesji += 1;
  stan_.ZnacznikSekundy = zegar_.Teraz();
}

void Gra::PrzelaczPauze() {
  if (stan_.WGrze()) stan_.Pauza = !stan_.Pauza;
}

void Gra::KlatkaNarysowana() { stan_.CzasKlatki = zegar_.Teraz(); }

void Gra::KlatkiPominiete(bool zegarStal) {
  const std::int64_t teraz = zegar_.Teraz();
  const std::int64_t d = teraz - stan_.ZnacznikSekundy;
  if (zegarStal && d >= Sekunda) stan_.ZnacznikSekundy = teraz - d % Sekunda;
  stan_.CzasKlatki = teraz;
}

}  // namespace tarsel
