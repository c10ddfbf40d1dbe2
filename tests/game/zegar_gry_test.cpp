// The clock: whole seconds, pause, game over.
#include "gra_testowa.h"

using namespace tarsel;

class ZegarGry : public GraTestowa {
 protected:
  // One frame that took ms milliseconds.
  void Klatka(int ms) {
    gra->LiczCzas();
    zegar.teraz += ms;
    gra->KlatkaNarysowana();
  }
  void Klatki(int ile, int ms) {
    for (int i = 0; i < ile; ++i) Klatka(ms);
  }
};

TEST_F(ZegarGry, SekundaPoSekundzieZUcietaReszta) {
  Otworz(0);
  Klatka(30);
  Klatki(33, 30);  // 1020 ms after the mark: counted at the next frame
  EXPECT_EQ(stan().CzasSesji, 0);
  Klatka(30);
  EXPECT_EQ(stan().CzasSesji, 1);
  Klatki(200, 30);  // 6 s
  EXPECT_EQ(stan().CzasSesji, 6);
  EXPECT_EQ(gra->CzasRozgrywki(), 6);
  EXPECT_EQ(gra->CzasLaczny(), 6);
}

TEST_F(ZegarGry, PauzaIKoniecGryZatrzymuja) {
  Otworz(0);
  Klatki(100, 30);
  const int przed = stan().CzasSesji;
  stan().Pauza = true;
  Klatki(100, 30);
  EXPECT_EQ(stan().CzasSesji, przed);
  stan().Pauza = false;
  Klatki(100, 30);
  EXPECT_GT(stan().CzasSesji, przed);
  const int poPauzie = stan().CzasSesji;
  stan().KoniecGry = KoniecGryKoniec;
  Klatki(100, 30);
  EXPECT_EQ(stan().CzasSesji, poPauzie);
}

TEST_F(ZegarGry, DlugaPrzerwaLiczySieJakoJednaSekunda) {
  Otworz(0);
  Klatka(30);
  struct Przypadek {
    int ms;
    int liczy;
  };
  // The seconds of the gap read as a time of day: a whole minute is 0.
  for (const Przypadek& p : {Przypadek{5000, 1}, Przypadek{60'000, 0}, Przypadek{60'500, 0}, Przypadek{61'000, 1},
                             Przypadek{999, 0}}) {
    const int przed = stan().CzasSesji;
    stan().ZnacznikSekundy = zegar.teraz;
    zegar.teraz += p.ms;
    gra->KlatkaNarysowana();
    gra->LiczCzas();
    EXPECT_EQ(stan().CzasSesji - przed, p.liczy) << p.ms;
  }
}

// The window sleeps between the clock's seconds and wakes at each: the clock
// counts every second as it did frame by frame. A stopped clock's mark moves
// on meanwhile, so going on counts no second of the stop.
TEST_F(ZegarGry, PoSnieOknaSekundySaLiczoneJakKlatkaPoKlatce) {
  Otworz(0);
  Klatka(30);
  for (int i = 0; i < 10; ++i) {
    zegar.teraz = stan().ZnacznikSekundy + 1000;
    gra->KlatkiPominiete(false);
    Klatka(2);
  }
  EXPECT_EQ(stan().CzasSesji, 10);

  stan().Pauza = true;
  zegar.teraz += 7300;  // asleep, paused
  stan().Pauza = false;  // the key that woke it
  gra->KlatkiPominiete(true);
  Klatka(2);
  EXPECT_EQ(stan().CzasSesji, 10);
  const std::int64_t znacznik = stan().ZnacznikSekundy;
  EXPECT_GT(znacznik + 1000, zegar.teraz);
  zegar.teraz = znacznik + 1000;
  gra->KlatkiPominiete(false);
  Klatka(2);
  EXPECT_EQ(stan().CzasSesji, 11);
}
