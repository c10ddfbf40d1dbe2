// When the window runs its next frame: the frame step while something moves,
// else the next moment the picture changes by itself, or the next input.
#include "ui/rytm_klatek.h"

#include <gtest/gtest.h>

#include "gra_testowa.h"

namespace tarsel {
namespace {

class Rytm : public GraTestowa {
 protected:
  std::optional<std::int64_t> Przerwa(bool ruch = false, int msSekundy = 0, bool widoczna = true) {
    return PrzerwaDoKlatki(*gra, okno, widoczna, ruch, zegar.teraz, msSekundy);
  }
  StanOkna okno;
};

TEST_F(Rytm, NaWyborzeBezRuchuCzekaNaWejscie) {
  Wybierz();
  EXPECT_EQ(Przerwa(), std::nullopt);
  EXPECT_EQ(Przerwa(true), OkresKlatki);
  EXPECT_EQ(Przerwa(true, 0, false), std::nullopt) << "a hidden window draws nothing";
}

// A key request or a held key keeps the frame step: one arrow step a frame.
TEST_F(Rytm, CzekajaceWejscieTrzymaKrokKlatki) {
  Wybierz();
  struct Przypadek {
    const char* co;
    void (*ustaw)(StanOkna&);
  };
  const Przypadek przypadki[] = {
      {"arrow request", [](StanOkna& o) { o.ZadanieKlawisza = 1; }},
      {"held list key", [](StanOkna& o) { o.ZadanieListyBity = 1; }},
      {"value request", [](StanOkna& o) { o.ZadanieCyfry = 1u << 3; }},
      {"held value key", [](StanOkna& o) { o.WcisnieteWartosci = 1u << 3; }},
      {"held Z", [](StanOkna& o) { o.TrzymaZ = true; }},
      {"held P", [](StanOkna& o) { o.TrzymaP = true; }},
  };
  for (const Przypadek& p : przypadki) {
    okno = StanOkna{};
    p.ustaw(okno);
    EXPECT_TRUE(WejscieCzeka(okno)) << p.co;
    EXPECT_EQ(Przerwa(), OkresKlatki) << p.co;
  }
}

// A still board wakes for the next second of its clock, and of the time of
// day while the clock shows it; a stopped clock only for the latter.
TEST_F(Rytm, PlanszaBudziSieNaNastepnaSekunde) {
  Otworz(0);
  const std::int64_t znacznik = stan().ZnacznikSekundy;
  struct Przypadek {
    int tryb;
    bool pauza;
    std::int64_t poZnaczniku;
    int msSekundy;
    std::optional<std::int64_t> przerwa;
  };
  const Przypadek przypadki[] = {
      {0, false, 400, 900, 600},          // game time: the clock's next second
      {1, false, 0, 0, 1000},             // total time
      {0, false, 1300, 0, 0},             // a second already due: now
      {2, false, 400, 900, 100},          // time of day: its next second comes first
      {2, false, 400, 100, 600},          // ... or the clock's
      {0, true, 400, 900, std::nullopt},  // paused: nothing changes by itself
      {2, true, 400, 250, 750},           // paused, the time of day still blinks
  };
  for (const Przypadek& p : przypadki) {
    gra->Gracz().wyswietl_czas = p.tryb;
    stan().Pauza = p.pauza;
    zegar.teraz = znacznik + p.poZnaczniku;
    EXPECT_EQ(Przerwa(false, p.msSekundy), p.przerwa) << "mode " << p.tryb << " pause " << p.pauza << " +"
                                                      << p.poZnaczniku << " ms " << p.msSekundy;
  }
  stan().Pauza = false;
  gra->Gracz().wyswietl_czas = 0;
  stan().KoniecGry = KoniecGryKoniec;
  EXPECT_EQ(Przerwa(), std::nullopt) << "the game is over";
}

}  // namespace
}  // namespace tarsel
