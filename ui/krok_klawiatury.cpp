/*
 * Applies, once per frame, the key requests that the keyboard handlers left as bits in StanOkna:
 * moves and values on the board, list movement on the selection screen. A request is cleared as it
 * is taken, and KoniecKlatkiKlawiatury clears whatever is left at the end of a completed frame.
 */
#include "ui/krok_klawiatury.h"

#include <bit>
#include <utility>

#include "board/nawigacja.h"
#include "ui/lista_wyboru.h"

namespace tarsel {

namespace {

// Whether the request is set; it is cleared.
template <typename E>
bool Wez(std::uint8_t& bity, E e) {
  const bool jest = MaBit(bity, e);
  UstawBit(bity, e, false);
  return jest;
}

}  // namespace

void KrokKlawiaturyPlanszy(Gra& gra, StanOkna& okno) {
  using Ruch = Pole (*)(const Model&, Pole);
  struct Krok {
    Kierunek k;
    Ruch ruch;
  };
  static constexpr Krok kroki[] = {{Kierunek::Lewo, PoprzedniePole},
                                   {Kierunek::Prawo, NastepnePole},
                                   {Kierunek::Dol, NastepnePoleWKolumnie},
                                   {Kierunek::Gora, PoprzedniePoleWKolumnie}};
  // Taken first: the value may finish the board, and the frames that run
  // while "BRAWO" is up must not apply the requests again.
  const std::uint8_t kierunki = std::exchange(okno.ZadanieKlawisza, 0);
  const std::uint16_t cyfry = std::exchange(okno.ZadanieCyfry, 0);
  const std::uint16_t notatki = std::exchange(okno.ZadanieNotatek, 0);
  for (const Krok& k : kroki)
    if (MaBit(kierunki, k.k)) {
      const StanGry& s = gra.stan();
      gra.Zaznacz(k.ruch(gra.model(), {s.ZaznaczoneX, s.ZaznaczoneY}));
    }
  // bit_width gives the highest set bit: values 3 and 7 requested (bits 136) give 8 - 1 = 7; with
  // none requested it gives -1, and no note is set.
  const int najwyzsza = std::bit_width(cyfry) - 1;  // the one applied
  gra.KrokKlawiatury(cyfry, najwyzsza >= 0 && MaBit(notatki, najwyzsza));
}

void KrokKlawiaturyWyboru(Gra& gra, StanOkna& okno) {
  const StanGry& s = gra.stan();
  // Wez tests and clears in one step, so each direction is applied once.
  if (Wez(okno.ZadanieKlawisza, Kierunek::Dol)) ListaGierWDol(gra, okno);
  if (Wez(okno.ZadanieKlawisza, Kierunek::Gora)) ListaGierWGore(gra, okno);
  std::uint8_t& l = okno.ZadanieListyBity;
  // s refers to the live state, so a page step starts from the IDGry that down or up has just
  // left.
  if (Wez(l, ZadanieListy::StronaWDol)) UstawNaPozycji(gra, okno, s.IDGry + 15);
  if (Wez(l, ZadanieListy::StronaWGore)) UstawNaPozycji(gra, okno, s.IDGry - 15);
  if (Wez(l, ZadanieListy::Poczatek)) UstawNaPozycji(gra, okno, 0);
  if (Wez(l, ZadanieListy::Koniec)) UstawNaPozycji(gra, okno, s.KoniecListy);
}

void KoniecKlatkiKlawiatury(StanOkna& okno) {
  okno.ZadanieKlawisza = 0;
  okno.ZadanieCyfry = 0;
  okno.ZadanieNotatek = 0;
}

}  // namespace tarsel
