#include "ui/krok_klawiatury.h"

#include "board/nawigacja.h"

namespace tarsel {

namespace {

bool Wez(std::uint8_t& bity, int bit) {
  const bool jest = (bity >> bit) & 1u;
  bity = static_cast<std::uint8_t>(bity & ~(1u << bit));
  return jest;
}

bool Jest(std::uint8_t bity, Kierunek k) { return (bity >> static_cast<int>(k)) & 1u; }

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
  for (const Krok& k : kroki)
    if (Jest(okno.ZadanieKlawisza, k.k)) {
      const StanGry& s = gra.stan();
      gra.Zaznacz(k.ruch(gra.model(), {s.ZaznaczoneX, s.ZaznaczoneY}));
    }
  gra.KrokKlawiatury(okno.ZadanieCyfry, okno.TrybNotatek);
}

void KrokKlawiaturyWyboru(Gra& gra, StanOkna& okno) {
  const StanGry& s = gra.stan();
  if (Jest(okno.ZadanieKlawisza, Kierunek::Dol)) gra.ListaGierWDol();
  if (Jest(okno.ZadanieKlawisza, Kierunek::Gora)) gra.ListaGierWGore();
  okno.ZadanieKlawisza = static_cast<std::uint8_t>(okno.ZadanieKlawisza & ~((1u << static_cast<int>(Kierunek::Dol)) |
                                                                           (1u << static_cast<int>(Kierunek::Gora))));
  std::uint8_t& l = okno.ZadanieListyBity;
  if (Wez(l, static_cast<int>(ZadanieListy::StronaWDol))) gra.UstawNaPozycji(s.IDGry + 15);
  if (Wez(l, static_cast<int>(ZadanieListy::StronaWGore))) gra.UstawNaPozycji(s.IDGry - 15);
  if (Wez(l, static_cast<int>(ZadanieListy::Poczatek))) gra.UstawNaPozycji(0);
  if (Wez(l, static_cast<int>(ZadanieListy::Koniec))) gra.UstawNaPozycji(s.KoniecListy);
}

void KoniecKlatkiKlawiatury(StanOkna& okno) {
  okno.ZadanieKlawisza = 0;
  okno.ZadanieCyfry = 0;
}

}  // namespace tarsel
