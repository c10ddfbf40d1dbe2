// The boxes over the main window hold its "a box is up" flag while a
// question or a message about the board is up, and leave it as it was
// after: also a box over a box, and a box that fails.
#include "ui/rozmowa_nad_oknem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "rozmowa_nagrywajaca.h"

namespace tarsel {
namespace {

// Notes the window's flag at every box.
struct RozmowaZFlaga : RozmowaNagrywajaca {
  explicit RozmowaZFlaga(const StanOkna& o) : okno(o) { odpowiedzi.assign(8, true); }
  void PokazKomunikat(const std::string& tekst, int znak) override {
    flagi.push_back(okno.OknoDialogu);
    RozmowaNagrywajaca::PokazKomunikat(tekst, znak);
  }
  bool Pytanie(const std::string& tekst) override {
    flagi.push_back(okno.OknoDialogu);
    if (blad) throw std::runtime_error("the box failed");
    return RozmowaNagrywajaca::Pytanie(tekst);
  }
  const StanOkna& okno;
  std::vector<bool> flagi;
  bool blad = false;
};

class RozmowaNadOknemTest : public ::testing::Test {
 protected:
  StanOkna okno;
  RozmowaZFlaga pudelka{okno};
  RozmowaNadOknem rozmowa{pudelka, okno};
};

TEST_F(RozmowaNadOknemTest, FlagaPrzyPytaniuIKomunikacieOPlanszy) {
  rozmowa.PokazKomunikat("BRAWO", ZnakBrak);
  EXPECT_FALSE(okno.OknoDialogu);
  rozmowa.PokazKomunikatNadPlansza("Ta plansza sudoku\r\njest do rozwiązania.", ZnakSukces);
  EXPECT_FALSE(okno.OknoDialogu);
  EXPECT_TRUE(rozmowa.Pytanie("Czy zapisać zmiany?"));
  EXPECT_FALSE(okno.OknoDialogu);
  EXPECT_EQ(pudelka.flagi, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(pudelka.komunikaty.size(), 2u);
  EXPECT_EQ(pudelka.pytania.size(), 1u);
}

TEST_F(RozmowaNadOknemTest, PudelkoNadPudelkiemZostawiaFlage) {
  pudelka.wPudelku = [this](const RozmowaNagrywajaca::Komunikat& k) {
    if (k.tekst == "zewnetrzny") rozmowa.Pytanie("wewnetrzne");
    if (k.tekst == "zewnetrzny") pudelka.flagi.push_back(okno.OknoDialogu);  // back in the outer box
  };
  rozmowa.PokazKomunikatNadPlansza("zewnetrzny", ZnakBrak);
  EXPECT_EQ(pudelka.flagi, (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(okno.OknoDialogu);
}

TEST_F(RozmowaNadOknemTest, NieudanePudelkoOpuszczaFlage) {
  pudelka.blad = true;
  EXPECT_THROW(rozmowa.Pytanie("Czy na pewno?"), std::runtime_error);
  EXPECT_EQ(pudelka.flagi, std::vector<bool>{true});
  EXPECT_FALSE(okno.OknoDialogu);
}

}  // namespace
}  // namespace tarsel
