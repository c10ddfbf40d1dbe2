/*
 * Turns seconds into clock readings and draws them. TekstCzasu formats a duration as text.
 * OdczytajZegar splits a stored duration or the time of day into the H, L and R fields. RysujZegar
 * draws a reading's mode sign, digits and colon, and RysujGodzinyZegara draws its hours as text.
 */
#include "ui/zegar_ekranu.h"

#include <string>

#include "ui/indeksy.h"
#include "ui/napisy.h"
#include "ui/rysuj_pole.h"

namespace tarsel {

namespace {

constexpr int CyfryY = 686;

struct ZnakTrybu {
  int indeks, x, y;
};
// Drewno_dodatki signs of wyswietl_czas 0, 1, 2.
constexpr ZnakTrybu ZnakiTrybu[3] = {{25, 830, 662}, {26, 936, 662}, {24, 830, 736}};

bool ZnanyTryb(int tryb) { return tryb >= 0 && tryb <= 2; }

}  // namespace

std::string TekstCzasu(int sekundy) {
  if (sekundy < 0) sekundy = 0;
  const int s = sekundy % 60, m = sekundy / 60 % 60, h = sekundy / 3600;
  // Starting from a full template lets each field keep its zeros, since wpisz overwrites only a
  // value's own digits, right-aligned.
  std::string t = "000:00:00";
  // v's digits ending at character koniec (0-based); only the first ones fit.
  const auto wpisz = [&t](std::size_t koniec, std::size_t szerokosc, int v) {
    std::string cyfry = std::to_string(v);
    if (cyfry.size() > szerokosc) cyfry.resize(szerokosc);
    t.replace(koniec + 1 - cyfry.size(), cyfry.size(), cyfry);
  };
  wpisz(8, 2, s);
  wpisz(5, 2, m);
  wpisz(2, 3, h);
  std::size_t i = 0;
  while (i + 1 < t.size() && (t[i] == '0' || t[i] == ':')) ++i;
  // The last character always stays, so 0 gives "0", and 605 gives "000:10:05", which is trimmed
  // to "10:05".
  return t.substr(i);
}

OdczytZegara OdczytajZegar(int tryb, int rozgrywki, int laczny, GodzinaDnia teraz) {
  OdczytZegara z;
  z.tryb = tryb;
  if (tryb == TrybGodzinyDnia) {
    z.L = teraz.godzina;
    z.R = teraz.minuta;
    // The colon blinks, showing on even seconds; H stays 0, so no hours text is drawn.
    z.dwukropek = teraz.sekunda % 2 == 0;
    return z;
  }
  // Mode 1 shows the board total, and any other mode the time of this play; negative durations
  // count as 0.
  int t = tryb == 1 ? laczny : rozgrywki;
  if (t < 0) t = 0;
  z.R = t % 60;
  z.L = t / 60 % 60;
  z.H = t / 3600;
  // The colon appears only once a minute has passed; at 59 s, L is 0 and only the seconds show.
  z.dwukropek = z.L > 0;
  return z;
}

void RysujZegar(Plotno& p, const OdczytZegara& z) {
  if (!ZnanyTryb(z.tryb)) return;
  const ZnakTrybu& znak = ZnakiTrybu[z.tryb];
  p.Obraz(Lista::Drewno_dodatki, znak.indeks, znak.x, znak.y);
  // The tens of R are drawn above 9, or as a 0 when minutes show. So 65 s (R 5, L 1) reads 1:05,
  // while 5 s reads just 5.
  pokaz_cyfre_zegara(p, 946, CyfryY, z.R % 10);
  if (z.R > 9) pokaz_cyfre_zegara(p, 921, CyfryY, z.R / 10);
  if (z.L > 0) {
    if (z.R < 10) pokaz_cyfre_zegara(p, 921, CyfryY, 0);
    pokaz_cyfre_zegara(p, 880, CyfryY, z.L % 10);
    if (z.L > 9) pokaz_cyfre_zegara(p, 855, CyfryY, z.L / 10);
  }
  if (z.dwukropek) p.Obraz(Lista::Drewno_dodatki, dodatki::Dwukropek, 907, 692);
}

void RysujGodzinyZegara(Plotno& p, const OdczytZegara& z) {
  if (ZnanyTryb(z.tryb) && z.H > 0) p.Tekst(836, 700, std::to_string(z.H), napisy::Godzin, napisy::Bialy);
}

}  // namespace tarsel
