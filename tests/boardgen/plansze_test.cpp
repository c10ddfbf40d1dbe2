// The board files of content/Plansza: counts and numbering, the first board
// of every difficulty made again from its seed, every board's technique
// within its difficulty, the rules of a good board (among them: finished
// without trial) on every CoKtora-th board, and no repeats up to the
// symmetries of a kind.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "board/rodzaje.h"
#include "boardgen/kolekcja.h"
#include "boardgen/sprawdzenie.h"
#include "boardgen/symetrie.h"
#include "data/plik_plansz.h"
#include "data/xml.h"
#include "rozmowa_cicha.h"

namespace tarsel {
namespace {

constexpr int CoKtora = TARSEL_CO_KTORA;
// Boards of each difficulty in the file of every kind.
constexpr int NaTrudnosc = 1001;

// A board file opened once for all the cases of its kind: the cases only
// select boards and read them.
struct OtwartyPlik {
  PlikPlansz plik;
  StatusOtwarcia status = Otwarty;
};

OtwartyPlik& PlikRodzaju(int rodzaj) {
  static std::map<int, std::unique_ptr<OtwartyPlik>> pliki;
  std::unique_ptr<OtwartyPlik>& wpis = pliki[rodzaj];
  if (!wpis) {
    wpis = std::make_unique<OtwartyPlik>();
    RozmowaCicha rozmowa;
    wpis->status =
        wpis->plik.OtworzPlikPlansz(TARSEL_PROGRAM, "plansza" + std::to_string(rodzaj) + ".xml", rozmowa);
  }
  return *wpis;
}

class Plansze : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_EQ(PlikRodzaju(GetParam()).status, Otwarty); }
  void Wybierz(int trudnosc) { plik_.WybierzPlansze(trudnosc == 0, trudnosc == 1, trudnosc == 2); }
  pugi::xml_node Dane(int pozycja) const { return plik_.WybranePlansze()[pozycja].node().child("DANE"); }

  PlikPlansz& plik_ = PlikRodzaju(GetParam()).plik;
  Generator g_{GetParam()};
};

TEST_P(Plansze, TyleSamoKazdejTrudnosciINumeryOdJednego) {
  const int naTrudnosc = NaTrudnosc;
  const pugi::xml_node korzen = plik_.Dokument().Korzen();
  int numer = 0;
  for (const auto& sudoku : korzen.select_nodes("//SUDOKU")) {
    ++numer;
    EXPECT_EQ(CzytajLiczbe(sudoku.node(), "NR_PLANSZY", 0), numer);
    EXPECT_EQ(CzytajLiczbe(sudoku.node(), "TRUDNOSC", -1), (numer - 1) / naTrudnosc);
  }
  EXPECT_EQ(numer, 3 * naTrudnosc);
  for (const char* nazwa : {"KWADRAT", "STREFA", "STREFA_DOD", "STREFA_KOLOR"}) {
    const auto wezly = korzen.select_nodes((std::string("//") + nazwa).c_str());
    ASSERT_EQ(wezly.size(), 1u) << nazwa;
    EXPECT_EQ(wezly[0].node().parent(), korzen.child("SUDOKU")) << nazwa;
  }
  for (int trudnosc = 0; trudnosc < 3; ++trudnosc) {
    Wybierz(trudnosc);
    EXPECT_EQ(plik_.LiczbaPlansz(), naTrudnosc) << "difficulty " << trudnosc;
  }
}

TEST_P(Plansze, PierwszePlanszeZIchZiaren) {
  for (int trudnosc = 0; trudnosc < 3; ++trudnosc) {
    Wybierz(trudnosc);
    Model m;
    plik_.WczytajPlansze(0, m);
    const auto ziarno = static_cast<std::uint32_t>(std::stoul(CzytajTekst(Dane(0), "ZIARNO")));
    EXPECT_EQ(ziarno, ZiarnoPlanszy(ZiarnoPlikow, GetParam(), trudnosc, 0));
    const Wygenerowana w = g_.Generuj(trudnosc, ziarno);
    EXPECT_EQ(DaneZModelu(g_.graf(), m), w.dane) << "difficulty " << trudnosc;
    EXPECT_EQ(CzytajTekst(Dane(0), "TECHNIKA"), NazwaTechniki(w.technika)) << "difficulty " << trudnosc;
  }
}

TEST_P(Plansze, TechnikaKazdejPlanszyZJejTrudnosci) {
  for (int trudnosc = 0; trudnosc < 3; ++trudnosc) {
    Wybierz(trudnosc);
    for (int pozycja = 0; pozycja < plik_.LiczbaPlansz(); ++pozycja) {
      const std::string nazwa = CzytajTekst(Dane(pozycja), "TECHNIKA");
      const auto technika = TechnikaZNazwy(nazwa);
      ASSERT_TRUE(technika.has_value()) << nazwa;
      EXPECT_EQ(PoziomTechniki(*technika), trudnosc) << nazwa << ", position " << pozycja;
    }
  }
}

TEST_P(Plansze, KazdaPlanszaDobra) {
  for (int trudnosc = 0; trudnosc < 3; ++trudnosc) {
    Wybierz(trudnosc);
    for (int pozycja = 0; pozycja < plik_.LiczbaPlansz(); pozycja += CoKtora) {
      Model m;
      plik_.WczytajPlansze(pozycja, m);
      EXPECT_EQ(SprawdzPlansze(g_, m, trudnosc), "") << "difficulty " << trudnosc << ", position " << pozycja;
      EXPECT_EQ(CzytajTekst(Dane(pozycja), "TECHNIKA"),
                NazwaTechniki(g_.ocena().Ocen(DaneZModelu(g_.graf(), m)).najtrudniejsza))
          << "difficulty " << trudnosc << ", position " << pozycja;
    }
  }
}

TEST_P(Plansze, BezPowtorzenZDokladnosciaDoSymetrii) {
  const Symetrie symetrie(g_.graf());
  std::set<std::string> klucze;
  plik_.WybierzPlansze(true, true, true);
  for (int pozycja = 0; pozycja < plik_.LiczbaPlansz(); ++pozycja) {
    Model m;
    plik_.WczytajPlansze(pozycja, m);
    EXPECT_TRUE(klucze.insert(symetrie.Klucz(DaneZModelu(g_.graf(), m))).second) << "position " << pozycja;
  }
}

INSTANTIATE_TEST_SUITE_P(Rodzaje, Plansze, ::testing::Range(1, LiczbaRodzajow + 1),
                         [](const auto& info) { return std::string(NazwaRodzaju(info.param)); });

}  // namespace
}  // namespace tarsel
