#include "boardgen/plik.h"

#include <gtest/gtest.h>

#include <regex>

#include "boardgen/sprawdzenie.h"
#include "data/plik_plansz.h"
#include "data/xml.h"

namespace tarsel {
namespace {

TEST(PlikPlansz, GenerowanyPlikWczytujeGra) {
  Generator g(9);
  const std::vector<Wygenerowana> plansze = {g.Generuj(0, 1), g.Generuj(2, 2)};
  const std::string tekst = TekstPlikuPlansz(g.Ksztalt(), g.graf(), plansze);

  // Every row holds all 21 tokens.
  const std::regex wiersz("<X_\\d+>([^<]*)</X_\\d+>");
  int wierszy = 0;
  for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), wiersz); it != std::sregex_iterator(); ++it, ++wierszy)
    EXPECT_EQ(std::count((*it)[1].first, (*it)[1].second, '.'), 20) << (*it)[0];
  EXPECT_GT(wierszy, 4 * Bok);

  PlikPlansz plik;
  ASSERT_EQ(plik.WczytajTekstPlansz(tekst), Otwarty);
  const pugi::xml_node korzen = plik.Dokument().Korzen();
  EXPECT_EQ(korzen.select_nodes("//KWADRAT").size(), 1u);
  EXPECT_EQ(korzen.select_nodes("//STREFA_KOLOR").size(), 1u);
  for (int trudnosc = 0; trudnosc < 3; ++trudnosc) {
    plik.WybierzPlansze(trudnosc == 0, trudnosc == 1, trudnosc == 2);
    const int oczekiwane = trudnosc == 1 ? 0 : 1;
    ASSERT_EQ(plik.LiczbaPlansz(), oczekiwane) << "difficulty " << trudnosc;
    if (oczekiwane == 0) continue;
    const Wygenerowana& w = plansze[trudnosc / 2];
    Model m;
    plik.WczytajPlansze(0, m);
    EXPECT_EQ(DaneZModelu(g.graf(), m), w.dane);
    EXPECT_EQ(SprawdzPlansze(g, m, trudnosc), "");
    const pugi::xml_node dane = plik.WybranePlansze()[0].node().child("DANE");
    EXPECT_EQ(CzytajLiczbe(dane, "NR_PLANSZY", 0), trudnosc / 2 + 1);
    EXPECT_EQ(CzytajTekst(dane, "TECHNIKA"), NazwaTechniki(w.technika));
    EXPECT_EQ(CzytajTekst(dane, "ZIARNO"), std::to_string(w.ziarno));
  }
}

}  // namespace
}  // namespace tarsel
