/*
 * Reads and writes one player's element through a single table. The table pairs each element name
 * with a pointer to the TGracz member it fills. Reading, writing and the number test in
 * LiczbaPlikuGraczy therefore share one list and one order. std::visit picks the handling by
 * member type: integer, boolean or text. After the table, each kind k has a SUD_PLANSZA<k> element
 * with four values, which WartoscRodzaju maps onto sud_plansza and sud_trudnosc.
 */
#include "data/element_gracza.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <variant>

#include "data/opis_bledu.h"
#include "data/xml.h"

namespace tarsel {

namespace {

using PoleGracza = std::variant<std::int32_t TGracz::*, bool TGracz::*, std::string TGracz::*>;

// The variant's alternative records the member's type, and that type decides how the value is read
// and written.
struct Element {
  const char* nazwa;
  PoleGracza pole;
};

// The player's own elements, in the order a new player is written.
const Element ElementyGracza[] = {
    {"NR_GRACZA", &TGracz::id_gracza},
    {"NAZWA", &TGracz::nazwa},
    {"OST_RODZ_SUD", &TGracz::ost_rodz_sud},
    {"SKORKA", &TGracz::skorka},
    {"RODZ_ZNAKOW", &TGracz::rodz_znakow},
    {"POKAZ_PODPOWIEDZI", &TGracz::pokaz_podpowiedzi},
    {"POKAZ_KONFLIKTY", &TGracz::pokaz_konflikty},
    {"PELNY_EKRAN", &TGracz::pelny_ekran},
    {"DWUKLIK_LISTY_GIER", &TGracz::dwuklik_listy_gier},
    {"WYSWIETL_CZAS", &TGracz::wyswietl_czas},
    {"LOS_PROBY", &TGracz::los_proby},
    {"LOS_SUKCESY", &TGracz::los_sukcesy},
    {"LOS_PODDANIA", &TGracz::los_poddania},
    {"LOS_ZAPISY", &TGracz::los_zapisy},
};

// The values of SUD_PLANSZA<k>: index 0..2 the difficulties, 3 the choice.
const char* const ElementyRodzaju[] = {"PLANSZA_TRUDNOSC0", "PLANSZA_TRUDNOSC1", "PLANSZA_TRUDNOSC2",
                                       "WYB_TRUDNOSC"};

// For k = 3 this gives "SUD_PLANSZA3".
std::string ElementRodzaju(int k) { return "SUD_PLANSZA" + std::to_string(k); }

template <typename TG>
auto& WartoscRodzaju(TG& gracz, int k, int i) {
  // Indices 0..2 map to sud_plansza[k][i] and index 3 to sud_trudnosc[k]; the template returns a
  // const reference for a const player and a writable one otherwise.
  return i < TGracz::Trudnosci ? gracz.sud_plansza[k][i] : gracz.sud_trudnosc[k];
}

// Merges several lambdas into one visitor, so each variant alternative reaches the lambda for its
// own member type.
template <typename... F>
struct Przeciazone : F... {
  using F::operator()...;
};
// clang 14 does not deduce aggregate arguments by itself.
template <typename... F>
Przeciazone(F...) -> Przeciazone<F...>;

}  // namespace

bool LiczbaPlikuGraczy(std::string_view nazwa) {
  // The two numbers of DANE are not in the player's table, so they are matched here by name.
  if (nazwa == "NR_GRACZ_AKTYWNY" || nazwa == "NR_GRACZ_OSTATNI") return true;
  for (const Element& e : ElementyGracza)
    if (nazwa == e.nazwa) return !std::holds_alternative<std::string TGracz::*>(e.pole);
  return std::find(std::begin(ElementyRodzaju), std::end(ElementyRodzaju), nazwa) != std::end(ElementyRodzaju);
}

TGracz CzytajElementGracza(pugi::xml_node g) {
  TGracz gracz;
  for (const Element& e : ElementyGracza) {
    const std::string gdzie = std::string("element ") + e.nazwa;
    std::visit(Przeciazone{
                   [&](std::int32_t TGracz::*p) {
                     // Opisane is given the place text, so a value that is not an integer fails
                     // with the element's name.
                     gracz.*p = Opisane(gdzie, [&] { return CzytajLiczbe(g, e.nazwa, 0); });
                   },
                   [&](bool TGracz::*p) {
                     gracz.*p = Opisane(gdzie, [&] { return CzytajLogiczna(g, e.nazwa, false); });
                   },
                   [&](std::string TGracz::*p) { gracz.*p = CzytajTekst(g, e.nazwa); },
               },
               e.pole);
  }
  for (int k = 1; k <= LiczbaRodzajow; ++k) {
    const std::string rodzaj = ElementRodzaju(k);
    // When SUD_PLANSZA<k> is absent, sp is a null node; its four values then read as the default
    // 0, as the header states.
    const pugi::xml_node sp = PierwszyPotomek(g, rodzaj);
    for (int i = 0; i < static_cast<int>(std::size(ElementyRodzaju)); ++i) {
      const char* nazwa = ElementyRodzaju[i];
      WartoscRodzaju(gracz, k, i) =
          Opisane("element " + rodzaj + "/" + nazwa, [&] { return CzytajLiczbe(sp, nazwa, 0); });
    }
  }
  return gracz;
}

void ZapiszElementGracza(pugi::xml_node g, const TGracz& gracz) {
  for (const Element& e : ElementyGracza) {
    std::visit(Przeciazone{
                   [&](std::int32_t TGracz::*p) { ZapiszLiczbe(g, e.nazwa, gracz.*p); },
                   [&](bool TGracz::*p) { ZapiszLogiczna(g, e.nazwa, gracz.*p); },
                   [&](std::string TGracz::*p) { ZapiszTekst(g, e.nazwa, gracz.*p); },
               },
               e.pole);
  }
  for (int k = 1; k <= LiczbaRodzajow; ++k) {
    // The kind's element is found or appended before its four values are written into it.
    const pugi::xml_node sp = ZapewnijElement(g, ElementRodzaju(k));
    for (int i = 0; i < static_cast<int>(std::size(ElementyRodzaju)); ++i)
      ZapiszLiczbe(sp, ElementyRodzaju[i], WartoscRodzaju(gracz, k, i));
  }
}

}  // namespace tarsel
