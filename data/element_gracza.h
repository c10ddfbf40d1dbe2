// One player's GRACZ element of the player file, read into a TGracz and
// written back from one. Values follow xml.h.
#pragma once

#include <pugixml.hpp>

#include <string_view>

#include "data/gracz.h"

namespace tarsel {

// Every value of g: the player's elements by the first-descendant rule,
// those of kind k from the first SUD_PLANSZA<k> below g. An absent or empty
// element gives 0, false or ""; a value that is not an integer throws
// BladDanych naming the element. listagraczy_id_gracza stays 0.
TGracz CzytajElementGracza(pugi::xml_node g);

// Whether the player file's element of this name is read as a number (the
// two numbers of DANE and every player's element but NAZWA).
bool LiczbaPlikuGraczy(std::string_view nazwa);

// Writes every value of gracz into g, in this order: NR_GRACZA, NAZWA,
// OST_RODZ_SUD, SKORKA, RODZ_ZNAKOW, POKAZ_PODPOWIEDZI, POKAZ_KONFLIKTY,
// PELNY_EKRAN, DWUKLIK_LISTY_GIER, WYSWIETL_CZAS, LOS_PROBY, LOS_SUKCESY,
// LOS_PODDANIA, LOS_ZAPISY, then for k = 1..10 into the first SUD_PLANSZA<k>
// below g: PLANSZA_TRUDNOSC0..2, WYB_TRUDNOSC. An existing element is
// rewritten in place; a missing one (SUD_PLANSZA<k> too) is appended, so an
// empty g receives exactly the layout of a new player.
void ZapiszElementGracza(pugi::xml_node g, const TGracz& gracz);

}  // namespace tarsel
