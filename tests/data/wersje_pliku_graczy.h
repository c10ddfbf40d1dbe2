// Versions of a player file for the crash test of atomic writing. Version n
// holds 4 to 16 players (a few hundred to a thousand elements), so that
// consecutive versions differ in size, and ends with the element KONIEC
// holding n, so that a reader can tell which version it holds.
#pragma once

#include <string>

#include "data/dokument.h"
#include "data/xml.h"

inline int LiczbaGraczyWersji(int n) { return 4 + n % 4 * 4; }

inline void ZbudujWersje(int n, tarsel::DokumentXml& d) {
  using tarsel::ZapiszLiczbe;
  d.Drzewo().reset();
  pugi::xml_node root = d.Drzewo().append_child("ROOT");
  const pugi::xml_node dane = root.append_child("DANE");
  ZapiszLiczbe(dane, "NR_GRACZ_AKTYWNY", 1);
  ZapiszLiczbe(dane, "NR_GRACZ_OSTATNI", LiczbaGraczyWersji(n));
  for (int g = 1; g <= LiczbaGraczyWersji(n); ++g) {
    pugi::xml_node gracz = root.append_child("GRACZ");
    ZapiszLiczbe(gracz, "NR_GRACZA", g);
    tarsel::ZapiszTekst(gracz, "NAZWA", "Gracz " + std::to_string(g) + " wersji " + std::to_string(n));
    for (const char* nazwa : {"OST_RODZ_SUD", "SKORKA", "RODZ_ZNAKOW", "POKAZ_PODPOWIEDZI", "POKAZ_KONFLIKTY",
                              "PELNY_EKRAN", "DWUKLIK_LISTY_GIER", "WYSWIETL_CZAS", "LOS_PROBY", "LOS_SUKCESY",
                              "LOS_PODDANIA", "LOS_ZAPISY"})
      ZapiszLiczbe(gracz, nazwa, (n + g) % 2);
    for (int k = 1; k <= 10; ++k) {
      const pugi::xml_node sud = gracz.append_child(("SUD_PLANSZA" + std::to_string(k)).c_str());
      for (const char* nazwa : {"PLANSZA_TRUDNOSC0", "PLANSZA_TRUDNOSC1", "PLANSZA_TRUDNOSC2"})
        ZapiszLiczbe(sud, nazwa, n * k % 97);
      ZapiszLiczbe(sud, "WYB_TRUDNOSC", (n + k) % 3);
    }
  }
  ZapiszLiczbe(root, "KONIEC", n);
}
