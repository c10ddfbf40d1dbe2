// The outbox: entries shown in the order they were said; a question's yes
// runs its follow-up, whose own entries come before those still waiting; a
// data error of the follow-up is told; a delivery asked for while one is
// under way leaves the entries to it.
#include "game/skrzynka.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/blad.h"
#include "rozmowa_nagrywajaca.h"

namespace tarsel {
namespace {

// What was shown, in order: messages as their text, questions as "?text".
struct RozmowaWKolejnosci : RozmowaNagrywajaca {
  std::vector<std::string> kolejnosc;
  void PokazKomunikat(const std::string& tekst, int znak) override {
    kolejnosc.push_back(tekst);
    RozmowaNagrywajaca::PokazKomunikat(tekst, znak);
  }
  bool Pytanie(const std::string& tekst) override {
    kolejnosc.push_back("?" + tekst);
    return RozmowaNagrywajaca::Pytanie(tekst);
  }
};

TEST(Skrzynka, KolejnoscIOdpowiedzi) {
  Skrzynka s;
  RozmowaWKolejnosci r;
  std::vector<std::string> wykonane;
  s.Powiedz("pierwszy", ZnakBrak);
  s.Zapytaj("czy A", [&] {
    wykonane.push_back("A");
    s.Powiedz("po A", ZnakSukces);
    s.Zapytaj("czy B", [&] { wykonane.push_back("B"); });
  });
  s.Zapytaj("czy C", [&] { wykonane.push_back("C"); });
  s.Powiedz("ostatni", ZnakBlad);
  EXPECT_TRUE(r.kolejnosc.empty()) << "nothing is shown before the delivery";
  ASSERT_EQ(s.Wpisy().size(), 4u);

  r.odpowiedzi = {true, false, true};
  s.Dorecz(r);
  EXPECT_EQ(r.kolejnosc,
            (std::vector<std::string>{"pierwszy", "?czy A", "po A", "?czy B", "?czy C", "ostatni"}));
  EXPECT_EQ(wykonane, (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(r.komunikaty[2], (RozmowaNagrywajaca::Komunikat{"ostatni", ZnakBlad}));
  EXPECT_TRUE(s.Pusta());
  EXPECT_FALSE(s.Doreczana());
}

TEST(Skrzynka, BladDanychWOdpowiedziJestMowionyZaraz) {
  Skrzynka s;
  RozmowaWKolejnosci r;
  s.Zapytaj("czy zapisać", [] { throw BladDanych("Nie można zapisać pliku."); });
  s.Powiedz("potem", ZnakBrak);
  r.odpowiedzi = {true};
  s.Dorecz(r);
  EXPECT_EQ(r.kolejnosc, (std::vector<std::string>{"?czy zapisać", "Nie można zapisać pliku.", "potem"}));
  EXPECT_EQ(r.komunikaty[0].znak, ZnakBlad);
}

// A frame run inside a box's event loop may ask for a delivery: the one
// under way shows what it added, after the box, not over it.
TEST(Skrzynka, DoreczenieWTrakcieDoreczeniaCzeka) {
  Skrzynka s;
  RozmowaWKolejnosci r;
  r.wPudelku = [&](const RozmowaNagrywajaca::Komunikat& k) {
    if (k.tekst != "BRAWO") return;
    EXPECT_TRUE(s.Doreczana());
    s.Powiedz("z klatki", ZnakBlad);
    s.Dorecz(r);
    EXPECT_EQ(r.kolejnosc.size(), 1u) << "no box over the box";
  };
  s.Powiedz("BRAWO", ZnakBrak);
  s.Dorecz(r);
  EXPECT_EQ(r.kolejnosc, (std::vector<std::string>{"BRAWO", "z klatki"}));
  EXPECT_TRUE(s.Pusta());
}

TEST(Skrzynka, RozmowaDoSkrzynkiOdkladaKomunikatyINiePyta) {
  Skrzynka s;
  RozmowaDoSkrzynki doSkrzynki(s);
  doSkrzynki.PokazKomunikat("Nie można znaleźć pliku PLANSZY", ZnakBlad);
  ASSERT_EQ(s.Wpisy().size(), 1u);
  EXPECT_EQ(s.Wpisy()[0].tekst, "Nie można znaleźć pliku PLANSZY");
  EXPECT_EQ(s.Wpisy()[0].znak, ZnakBlad);
  EXPECT_FALSE(s.Wpisy()[0].pytanie);
  EXPECT_THROW(doSkrzynki.Pytanie("?"), std::logic_error);
}

}  // namespace
}  // namespace tarsel
