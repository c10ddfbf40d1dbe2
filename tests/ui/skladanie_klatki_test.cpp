// The surface is composed only when the frame shows something new.
#include "ui/skladanie_klatki.h"

#include <gtest/gtest.h>

#include <functional>

#include "gra_testowa.h"
#include "ui/klatka.h"
#include "ui/plotno_qt.h"

namespace tarsel {
namespace {

const ZestawObrazow& Obrazy() {
  static const ZestawObrazow obrazy = ZestawObrazow::Wczytaj(TARSEL_GAME_DIR);
  return obrazy;
}

class Skladanie : public GraTestowa {
 protected:
  Skladanie() : powierzchnia(1024, 768, QImage::Format_RGB32), skladanie(powierzchnia, Obrazy()) {}

  bool Klatka(bool widoczna = true) { return skladanie.Klatka(*gra, okno, widoczna, teraz); }
  // Frames until one composes nothing; how many composed.
  int DoSpokoju() {
    int n = 0;
    while (Klatka() && n < 200) ++n;
    return n;
  }
  // No second is due at the next frame.
  void ZatrzymajLicznik() { stan().CzasKlatki = stan().ZnacznikSekundy = zegar.teraz; }

  QImage powierzchnia;
  SkladanieKlatki skladanie;
  StanOkna okno;
  GodzinaDnia teraz{12, 30, 0};
};

TEST_F(Skladanie, BezZmianNicSieNieSklada) {
  Wybierz();
  EXPECT_TRUE(Klatka());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Klatka());
  Otworz(0);
  ZatrzymajLicznik();
  EXPECT_TRUE(Klatka());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Klatka());
  EXPECT_EQ(skladanie.IleZlozonych(), 2);
}

TEST_F(Skladanie, KazdyRodzajZmianySkladaKlatke) {
  const struct {
    const char* co;
    std::function<void()> zmiana;
  } zmiany[] = {
      {"a digit", [this] { Wpisz(PustePola().front(), 5); }},
      {"a note", [this] {
         gra->Zaznacz(PustePola().back());
         gra->PrzelaczNotatke(3);
       }},
      {"the selection", [this] { gra->Zaznacz(PustePola()[3]); }},
      {"a highlight", [this] { okno.Podswietl(Region::PrzyciskSprawdz, true); }},
      {"the digit panel", [this] { okno.PanelCyfrWidoczny = true; }},
      {"the clock's value", [this] { stan().CzasKlatki = stan().ZnacznikSekundy + 1000; }},  // a second is due
      {"the time of day", [this] {
         gra->Gracz().wyswietl_czas = 2;
         ZatrzymajLicznik();
       }},
      {"the blinking colon", [this] { teraz.sekunda = 1; }},
      {"the game menu", [this] { stan().MenuRozwiniete = true; }},
  };
  Otworz(0);
  gra->Gracz().wyswietl_czas = 2;
  ZatrzymajLicznik();
  DoSpokoju();
  gra->Gracz().wyswietl_czas = 0;
  ZatrzymajLicznik();
  DoSpokoju();
  for (const auto& z : zmiany) {
    SCOPED_TRACE(z.co);
    z.zmiana();
    EXPECT_TRUE(Klatka());
    ZatrzymajLicznik();
    EXPECT_FALSE(Klatka());
  }
}

TEST_F(Skladanie, ZaslonaSkladaKazdyKrokAPotemNic) {
  Otworz(0);
  ZatrzymajLicznik();
  DoSpokoju();
  stan().Pauza = true;
  ZatrzymajLicznik();
  // The cover slides down in 57 frames, then rests.
  EXPECT_EQ(DoSpokoju(), 57);
  EXPECT_EQ(okno.PozycjaZaslony, 113);
  for (int i = 0; i < 3; ++i) {
    zegar.teraz += 1000;  // the clock stands while paused
    EXPECT_FALSE(Klatka());
  }
}

TEST_F(Skladanie, UkryteOknoNicNieSkladaAPoPokazaniuTak) {
  Wybierz();
  ASSERT_TRUE(Klatka());
  okno.PodswietlonyRodzaj = 4;
  EXPECT_FALSE(Klatka(false));
  EXPECT_FALSE(okno.PowierzchniaGotowa);
  EXPECT_TRUE(Klatka(true));
  EXPECT_EQ(skladanie.IleZlozonych(), 2);
  skladanie.Uniewaznij();
  EXPECT_TRUE(Klatka());
}

// What the surface shows is what drawing the frame straight onto it shows.
TEST_F(Skladanie, PowierzchniaJakPrzyRysowaniuWprost) {
  Otworz(0);
  Wpisz(PustePola().front(), 7);
  ZatrzymajLicznik();
  ASSERT_TRUE(Klatka());
  QImage wprost(1024, 768, QImage::Format_RGB32);
  {
    QPainter painter(&wprost);
    PlotnoQt p(painter, Obrazy());
    ZatrzymajLicznik();
    StanOkna kopia = okno;
    RysujKlatke(*gra, kopia, p, teraz);
  }
  EXPECT_TRUE(wprost == powierzchnia);
}

}  // namespace
}  // namespace tarsel
