// A player's record as the game holds it, the entry of the name list the
// players dialog shows, and the bounds of both tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/rodzaje.h"

namespace tarsel {

// Gracze is indexed by player number 0..MaksNumerGracza; 0 is never a
// player. ListaPomocnicza holds at most MaksLiczbaGraczy entries.
inline constexpr int MaksNumerGracza = 10000;
inline constexpr int MaksLiczbaGraczy = 1001;

inline constexpr bool NumerGraczaWZakresie(long long n) { return n >= 1 && n <= MaksNumerGracza; }

struct TGracz {
  static constexpr int Trudnosci = 3;

  std::int32_t id_gracza = 0;
  std::int32_t listagraczy_id_gracza = 0;  // not used by the game
  std::string nazwa;                       // UTF-8
  std::int32_t ost_rodz_sud = 0;
  std::int32_t skorka = 0;
  std::int32_t wyswietl_czas = 0;
  std::int32_t rodz_znakow = 0;
  bool pokaz_podpowiedzi = false;
  bool pokaz_konflikty = false;
  bool pelny_ekran = false;
  std::int32_t dwuklik_listy_gier = 0;
  bool los_proby = false;
  bool los_sukcesy = false;
  bool los_poddania = false;
  bool los_zapisy = false;
  // [kind 1..10][difficulty 0..2]; kind 0 is unused.
  std::array<std::array<std::int32_t, Trudnosci>, LiczbaRodzajow + 1> sud_plansza{};
  // [kind 1..10]; kind 0 is unused.
  std::array<std::int32_t, LiczbaRodzajow + 1> sud_trudnosc{};

  bool operator==(const TGracz&) const = default;
};

struct TListaPomocnicza {
  std::int32_t id_gracza = 0;
  std::string nazwa;               // as stored, UTF-8
  std::u16string nazwa_uppercase;  // the sort key (nazwa_gracza.h)

  bool operator==(const TListaPomocnicza&) const = default;
};

}  // namespace tarsel
