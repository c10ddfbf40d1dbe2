/*
 * Works out how long the main window may wait for its next frame. While something moves or input
 * waits, the answer is the fixed frame step. Otherwise it is the time to the nearest clock second
 * that changes the picture, or no timer at all.
 */
#include "ui/rytm_klatek.h"

#include <algorithm>

#include "ui/zegar_ekranu.h"

namespace tarsel {

namespace {
constexpr std::int64_t Sekunda = 1000;
}  // namespace

bool WejscieCzeka(const StanOkna& okno) {
  return okno.ZadanieKlawisza != 0 || okno.ZadanieListyBity != 0 || okno.ZadanieCyfry != 0 ||
         okno.WcisnieteWartosci != 0 || okno.TrzymaZ || okno.TrzymaY || okno.TrzymaS || okno.TrzymaP;
}

std::optional<std::int64_t> PrzerwaDoKlatki(const Gra& gra, const StanOkna& okno, bool widoczna, bool ruch,
                                            std::int64_t teraz, int msSekundy) {
  if (!widoczna) return std::nullopt;
  // Movement or waiting input keeps the frame step on any screen.
  if (ruch || WejscieCzeka(okno)) return OkresKlatki;
  const StanGry& s = gra.stan();
  if (s.EkranWyboru != 0) return std::nullopt;
  std::optional<std::int64_t> za;
  const auto najwczesniej = [&](std::int64_t ms) {
    // A deadline already past gives 0, a frame at once.
    ms = std::max<std::int64_t>(ms, 0);
    // The nearer wait wins: a game second due in 400 ms and a time-of-day second due in 250 give
    // 250.
    za = std::min(za.value_or(ms), ms);
  };
  if (!s.Pauza && s.WGrze()) najwczesniej(s.ZnacznikSekundy + Sekunda - teraz);
  // Clamping keeps this wait between 1 and 1000 ms whatever msSekundy holds.
  if (gra.Gracz().wyswietl_czas == TrybGodzinyDnia) najwczesniej(Sekunda - std::clamp(msSekundy, 0, 999));
  return za;
}

}  // namespace tarsel
