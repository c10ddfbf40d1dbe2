/*
 * Draws the menu bar's highlights and news entry from StanOkna and, on the board screen, the open
 * game menu, each as an image of the menu list at a fixed position.
 */
#include "ui/pasek_menu.h"

#include "ui/polecenia_okna.h"

namespace tarsel {

namespace {

struct Pozycja {
  Region region;
  int indeks, x;
};
// The highlight image and x of each bar region, all drawn at the bar's top, PasekY.
constexpr Pozycja Podswietlenia[] = {{Region::PasekPomoc, 19, 1},
                                     {Region::PasekGra, 0, 109},
                                     {Region::PasekGracze, 20, 189},
                                     {Region::PasekUstawienia, 21, 289},
                                     {Region::PasekTajemnice, 22, 431}};
constexpr int PasekY = 2;

void RysujMenuGry(const StanGry& s, const StanOkna& okno, Plotno& p) {
  p.Obraz(Lista::Drewno_menu, 1, 109, PasekY);
  p.Obraz(Lista::Drewno_menu, 28, 109, 20);
  const auto wlaczone = WierszeMenuGryCzynne(s, okno);
  // Tops of the game-menu rows; the assert keeps this table as long as the row count.
  constexpr int y[] = {28, 58, 78, 98, 128, 158};
  static_assert(std::size(y) == regiony::WierszeMenuGry);
  for (int n = 1; n <= regiony::WierszeMenuGry; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    // Row n uses image 2n+1 when highlighted and 2n+2 when enabled; a row that is neither leaves
    // only the menu background, image 28.
    if (okno.PodswietlonyWiersz == n)
      p.Obraz(Lista::Drewno_menu, 2 * n + 1, 114, y[i]);
    else if (wlaczone[i])
      p.Obraz(Lista::Drewno_menu, 2 * n + 2, 114, y[i]);
  }
}

}  // namespace

void RysujPasekMenu(const StanGry& s, const StanOkna& okno, Plotno& p) {
  for (const Pozycja& q : Podswietlenia)
    if (okno.Podswietlony(q.region)) p.Obraz(Lista::Drewno_menu, q.indeks, q.x, PasekY);
  const bool hl = okno.Podswietlony(Region::PasekKomunikat);
  // With news the entry is drawn at x 710 with images 26 and 27, otherwise at 764 with 24 and 25;
  // the higher image of each pair is the highlighted one.
  if (okno.NowyKomunikat)
    p.Obraz(Lista::Drewno_menu, hl ? 27 : 26, 710, PasekY);
  else
    p.Obraz(Lista::Drewno_menu, hl ? 25 : 24, 764, PasekY);
  if (s.EkranWyboru == 0 && okno.MenuRozwiniete) RysujMenuGry(s, okno, p);
}

void RysujZnakTrybuEkranu(const StanOkna& okno, Plotno& p) {
  // Image 42 in full screen, 41 in a window.
  p.Obraz(Lista::Drewno_dodatki, okno.PelnyEkran ? 42 : 41, 946, 0);
}

}  // namespace tarsel
