// Walking the steps from the givens to the end on sampled boards of every
// kind and difficulty of the shipped files: every step is sound (the digit
// placed is the solution's, no candidate taken away is), its sentence names
// every cell of its pattern and effect, and the walk ends on the solution.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/rodzaje.h"
#include "data/plik_plansz.h"
#include "rozmowa_cicha.h"
#include "techniki/krok.h"
#include "techniki/zdania.h"

namespace tarsel {
namespace {

constexpr int CoKtora = 100;

class Przejscie : public ::testing::TestWithParam<int> {};

// The step is sound against the solution and takes something from s.
void SprawdzKrok(const KrokRozwiazania& k, const Stan& s, const Cyfrowka& rozwiazanie) {
  if (k.Wstawia()) {
    EXPECT_EQ(k.cyfra, rozwiazanie[k.pole]);
    EXPECT_TRUE(s.Kandydaci(k.pole) & (1u << k.cyfra));
    return;
  }
  ASSERT_FALSE(k.usuniete.empty());
  for (const auto& [c, cyfry] : k.usuniete) {
    EXPECT_EQ(s.Wartosc(c), 0);
    EXPECT_EQ(cyfry & ~s.Kandydaci(c), 0);
    EXPECT_FALSE(cyfry & (1u << rozwiazanie[c])) << "takes away the solution's digit";
  }
}

// A chain's cells: each sees the next and shares a candidate with it (an
// X-chain's, its digit).
void SprawdzLancuch(const KrokRozwiazania& k, const Stan& s) {
  const std::vector<int>& l = k.wzor.pola;
  if (k.wzor.technika != Technika::XLancuch && k.wzor.technika != Technika::XYLancuch) return;
  ASSERT_GE(l.size(), 2u);
  for (std::size_t i = 0; i + 1 < l.size(); ++i) {
    EXPECT_TRUE(s.graf().Widzi(l[i], l[i + 1]));
    const Cyfry wspolne = static_cast<Cyfry>(s.Kandydaci(l[i]) & s.Kandydaci(l[i + 1]));
    EXPECT_NE(k.wzor.technika == Technika::XLancuch ? wspolne & k.wzor.cyfry : wspolne, 0);
  }
}

// The sentence is the technique's and names every cell of the step.
void SprawdzZdanie(const KrokRozwiazania& k, const Stan& s, const NazwyPol& nazwy) {
  const std::string zdanie = Zdanie(k, s, nazwy);
  EXPECT_EQ(zdanie.rfind(PolskaNazwa(k.wzor.technika), 0), 0u) << zdanie;
  EXPECT_EQ(zdanie.find('{'), std::string::npos) << zdanie;
  std::vector<int> pola = k.wzor.pola;
  pola.insert(pola.end(), k.wzor.pola2.begin(), k.wzor.pola2.end());
  for (const auto& u : k.usuniete) pola.push_back(u.first);
  for (int c : pola) EXPECT_NE(zdanie.find(nazwy.Nazwa(c)), std::string::npos) << nazwy.Nazwa(c) << ": " << zdanie;
}

TEST_P(Przejscie, KrokPoKrokuDoRozwiazania) {
  const int rodzaj = GetParam();
  RozmowaCicha rozmowa;
  PlikPlansz plik;
  ASSERT_EQ(plik.OtworzPlikPlansz(TARSEL_PROGRAM, "plansza" + std::to_string(rodzaj) + ".xml", rozmowa), Otwarty);
  std::set<Technika> uzyte;
  for (int trudnosc = 0; trudnosc < 3; ++trudnosc) {
    plik.WybierzPlansze(trudnosc == 0, trudnosc == 1, trudnosc == 2);
    for (int pozycja = 0; pozycja < plik.LiczbaPlansz(); pozycja += CoKtora) {
      SCOPED_TRACE("difficulty " + std::to_string(trudnosc) + ", position " + std::to_string(pozycja));
      Model m;
      plik.WczytajPlansze(pozycja, m);
      const Graf g(m);
      const Ocena ocena(g);
      const NazwyPol nazwy(g);
      const Cyfrowka dane = DaneZModelu(g, m);
      const Wynik wynik = ocena.Ocen(dane);
      ASSERT_TRUE(wynik.rozwiazana);
      Stan s;
      ASSERT_TRUE(s.Ustaw(g, dane));
      Technika najtrudniejsza = Technika::Pojedynczy;
      for (int krokow = 0; s.Wolne() > 0; ++krokow) {
        ASSERT_LT(krokow, 10 * g.Pola()) << "the steps go round";
        const std::optional<KrokRozwiazania> k = NastepnyKrok(ocena, s);
        ASSERT_TRUE(k.has_value()) << s.Wolne() << " cells open";
        SprawdzKrok(*k, s, wynik.rozwiazanie);
        SprawdzZdanie(*k, s, nazwy);
        SprawdzLancuch(*k, s);
        uzyte.insert(k->wzor.technika);
        najtrudniejsza = std::max(najtrudniejsza, k->wzor.technika);
        Zastosuj(s, *k);
      }
      EXPECT_EQ(s.Wartosci(), wynik.rozwiazanie);
      for (const auto& dom : g.domy) EXPECT_EQ(s.Dom(dom).wszystkie, Dziewiec);
      EXPECT_EQ(PoziomTechniki(najtrudniejsza), trudnosc);
      EXPECT_FALSE(NastepnyKrok(ocena, s).has_value());
    }
  }
  EXPECT_TRUE(uzyte.count(Technika::Ukryty) && uzyte.count(Technika::Zablokowani)) << NazwaRodzaju(rodzaj);
}

INSTANTIATE_TEST_SUITE_P(Rodzaje, Przejscie, ::testing::Range(1, LiczbaRodzajow + 1),
                         [](const auto& info) { return std::string(NazwaRodzaju(info.param)); });

}  // namespace
}  // namespace tarsel
