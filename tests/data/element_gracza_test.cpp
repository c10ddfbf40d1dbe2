#include "data/element_gracza.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/blad.h"
#include "folder_graczy.h"

using namespace tarsel;

namespace {

// A record in which no two values are alike.
TGracz Rozny() {
  TGracz g;
  g.id_gracza = 4711;
  g.nazwa = "Zażółć <&> \"gęślą\"";
  g.ost_rodz_sud = 7;
  g.skorka = -2;
  g.wyswietl_czas = 2;
  g.rodz_znakow = 5;
  g.dwuklik_listy_gier = 11;
  for (int k = 1; k <= LiczbaRodzajow; ++k) {
    g.sud_plansza[k] = {100 * k, 100 * k + 1, 100 * k + 2};
    g.sud_trudnosc[k] = 1000 + k;
  }
  return g;
}

bool TGracz::*const Logiczne[] = {
    &TGracz::pokaz_podpowiedzi, &TGracz::pokaz_konflikty, &TGracz::pelny_ekran, &TGracz::los_proby,
    &TGracz::los_sukcesy,       &TGracz::los_poddania,    &TGracz::los_zapisy,
};

// Element names of the tree below n in document order.
std::vector<std::string> Nazwy(pugi::xml_node n) {
  std::vector<std::string> nazwy;
  for (pugi::xml_node d = n.first_child(); d; d = d.next_sibling()) {
    if (d.type() != pugi::node_element) continue;
    nazwy.push_back(d.name());
    for (const std::string& glebiej : Nazwy(d)) nazwy.push_back(d.name() + ("/" + glebiej));
  }
  return nazwy;
}

pugi::xml_node Wczytaj(pugi::xml_document& d, const std::string& xml) {
  EXPECT_TRUE(d.load_string(xml.c_str())) << xml;
  return d.document_element();
}

// Writes g into an empty GRACZ and reads it back from the serialised text.
TGracz PrzezTekst(const TGracz& g) {
  pugi::xml_document zapis;
  ZapiszElementGracza(zapis.append_child("GRACZ"), g);
  pugi::xml_document odczyt;
  return CzytajElementGracza(Wczytaj(odczyt, XmlWezla(zapis.document_element())));
}

}  // namespace

TEST(ElementGracza, KazdePolePrzechodziPrzezTekst) {
  const TGracz rozny = Rozny();
  EXPECT_EQ(PrzezTekst(rozny), rozny);
  // One flag at a time, so two flags swapped by mistake would show.
  for (bool TGracz::*flaga : Logiczne) {
    TGracz g = rozny;
    g.*flaga = true;
    EXPECT_EQ(PrzezTekst(g), g);
  }
  TGracz wszystkie = rozny;
  for (bool TGracz::*flaga : Logiczne) wszystkie.*flaga = true;
  EXPECT_EQ(PrzezTekst(wszystkie), wszystkie);
}

TEST(ElementGracza, PrzepisanieZachowujeKolejnoscElementow) {
  // Player 3 of the fixture with its children reversed and one the game
  // does not know.
  pugi::xml_document d;
  ASSERT_TRUE(d.load_string(FixtureGraczy("dwaj_gracze.xml").c_str()));
  pugi::xml_node g = d.document_element().child("GRACZ");
  ASSERT_EQ(CzytajLiczbe(g, "NR_GRACZA", 0), 3);
  for (pugi::xml_node n = g.first_child(); n.next_sibling();) g.prepend_move(n.next_sibling());
  g.insert_child_after("UWAGI", g.child("NAZWA")).text() = "obca";
  const std::vector<std::string> przed = Nazwy(g);

  ZapiszElementGracza(g, Rozny());
  EXPECT_EQ(Nazwy(g), przed);
  EXPECT_EQ(CzytajElementGracza(g), Rozny());
  EXPECT_EQ(XmlWezla(g.child("UWAGI")), "<UWAGI>obca</UWAGI>");
}

TEST(ElementGracza, BrakujaceSudPlanszaCzytaSieZeraIZapisTworzyJe) {
  pugi::xml_document d;
  const pugi::xml_node g = Wczytaj(d,
                                   "<GRACZ><NR_GRACZA>4</NR_GRACZA><NAZWA>Ewa</NAZWA>"
                                   "<SUD_PLANSZA3><WYB_TRUDNOSC>2</WYB_TRUDNOSC></SUD_PLANSZA3></GRACZ>");
  TGracz oczekiwany;
  oczekiwany.id_gracza = 4;
  oczekiwany.nazwa = "Ewa";
  oczekiwany.sud_trudnosc[3] = 2;
  TGracz gracz = CzytajElementGracza(g);
  EXPECT_EQ(gracz, oczekiwany);

  gracz.sud_plansza[7][1] = 5;
  ZapiszElementGracza(g, gracz);
  std::vector<std::string> dzieci;
  for (pugi::xml_node n : g.children()) dzieci.push_back(n.name());
  EXPECT_EQ(dzieci, (std::vector<std::string>{"NR_GRACZA",          "NAZWA",           "SUD_PLANSZA3",
                                              "OST_RODZ_SUD",       "SKORKA",          "RODZ_ZNAKOW",
                                              "POKAZ_PODPOWIEDZI",  "POKAZ_KONFLIKTY", "PELNY_EKRAN",
                                              "DWUKLIK_LISTY_GIER", "WYSWIETL_CZAS",   "LOS_PROBY",
                                              "LOS_SUKCESY",        "LOS_PODDANIA",    "LOS_ZAPISY",
                                              "SUD_PLANSZA1",       "SUD_PLANSZA2",    "SUD_PLANSZA4",
                                              "SUD_PLANSZA5",       "SUD_PLANSZA6",    "SUD_PLANSZA7",
                                              "SUD_PLANSZA8",       "SUD_PLANSZA9",    "SUD_PLANSZA10"}));
  EXPECT_EQ(
      XmlWezla(g.child("SUD_PLANSZA3")),
      "<SUD_PLANSZA3><WYB_TRUDNOSC>2</WYB_TRUDNOSC><PLANSZA_TRUDNOSC0>0</PLANSZA_TRUDNOSC0>"
      "<PLANSZA_TRUDNOSC1>0</PLANSZA_TRUDNOSC1><PLANSZA_TRUDNOSC2>0</PLANSZA_TRUDNOSC2></SUD_PLANSZA3>");
  EXPECT_EQ(XmlWezla(g.child("SUD_PLANSZA7")),
            "<SUD_PLANSZA7><PLANSZA_TRUDNOSC0>0</PLANSZA_TRUDNOSC0><PLANSZA_TRUDNOSC1>5</PLANSZA_TRUDNOSC1>"
            "<PLANSZA_TRUDNOSC2>0</PLANSZA_TRUDNOSC2><WYB_TRUDNOSC>0</WYB_TRUDNOSC></SUD_PLANSZA7>");
  EXPECT_EQ(CzytajElementGracza(g), gracz);
}

TEST(ElementGracza, PusteIBrakujaceElementyDajaWartosciDomyslne) {
  const struct {
    const char* xml;
    void (*zmiana)(TGracz&);  // what differs from an all-zero record
  } przypadki[] = {
      {"<GRACZ/>", [](TGracz&) {}},
      {"<GRACZ><NAZWA/><SKORKA></SKORKA><SUD_PLANSZA1/><SUD_PLANSZA2><WYB_TRUDNOSC/></SUD_PLANSZA2></GRACZ>",
       [](TGracz&) {}},
      {"<GRACZ><SKORKA>-3</SKORKA><PELNY_EKRAN>7</PELNY_EKRAN><LOS_ZAPISY>0</LOS_ZAPISY></GRACZ>",
       [](TGracz& g) {
         g.skorka = -3;
         g.pelny_ekran = true;
       }},
      {"<GRACZ><A><NAZWA>gleboko</NAZWA></A><NAZWA>plytko</NAZWA></GRACZ>",
       [](TGracz& g) { g.nazwa = "gleboko"; }},
      {"<GRACZ><SUD_PLANSZA10><PLANSZA_TRUDNOSC2>9</PLANSZA_TRUDNOSC2></SUD_PLANSZA10>"
       "<SUD_PLANSZA1><PLANSZA_TRUDNOSC2>4</PLANSZA_TRUDNOSC2></SUD_PLANSZA1></GRACZ>",
       [](TGracz& g) {
         g.sud_plansza[10][2] = 9;
         g.sud_plansza[1][2] = 4;
       }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.xml);
    pugi::xml_document d;
    TGracz oczekiwany;
    p.zmiana(oczekiwany);
    EXPECT_EQ(CzytajElementGracza(Wczytaj(d, p.xml)), oczekiwany);
  }
}

TEST(ElementGracza, WartoscNieCalkowitaToBladZNazwaElementu) {
  const struct {
    const char* xml;
    const char* element;
  } przypadki[] = {
      {"<GRACZ><SKORKA>abc</SKORKA></GRACZ>", "element SKORKA:"},
      {"<GRACZ><POKAZ_KONFLIKTY>tak</POKAZ_KONFLIKTY></GRACZ>", "element POKAZ_KONFLIKTY:"},
      {"<GRACZ><NR_GRACZA> 5</NR_GRACZA></GRACZ>", "element NR_GRACZA:"},
      {"<GRACZ><OST_RODZ_SUD>+1</OST_RODZ_SUD></GRACZ>", "element OST_RODZ_SUD:"},
      {"<GRACZ><SUD_PLANSZA2><WYB_TRUDNOSC>1.5</WYB_TRUDNOSC></SUD_PLANSZA2></GRACZ>",
       "element SUD_PLANSZA2/WYB_TRUDNOSC:"},
      {"<GRACZ><SUD_PLANSZA10><PLANSZA_TRUDNOSC0>99999999999</PLANSZA_TRUDNOSC0></SUD_PLANSZA10></GRACZ>",
       "element SUD_PLANSZA10/PLANSZA_TRUDNOSC0:"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.xml);
    pugi::xml_document d;
    const pugi::xml_node g = Wczytaj(d, p.xml);
    try {
      CzytajElementGracza(g);
      ADD_FAILURE() << "no error";
    } catch (const BladDanych& b) {
      EXPECT_TRUE(std::string_view(b.what()).starts_with(p.element)) << b.what();
    }
  }
}
