#include <gtest/gtest.h>

#include "online/wersja.h"
#include "online/wydanie.h"

using namespace tarsel;

TEST(Wersja, NowszaOdStalej) {
  const struct {
    const char* wersja;
    const char* stala;
    bool nowsza;
  } przypadki[] = {
      // The fixed version 1.0.3.0 against the service's answers.
      {"1.0.4", "1.0.3.0", true},
      {"1.1", "1.0.3.0", true},
      {"1.0.3.0", "1.0.3.0", false},
      {"1.0.3", "1.0.3.0", false},
      {"0.9.9.9", "1.0.3.0", false},
      {"1.0.2.5", "1.0.3.0", false},
      {"1.0.3.0.1", "1.0.3.0", false},  // the fifth field has no counterpart
      {"1.0.3.1", "1.0.3.0", true},
      {"2", "1.0.3.0", true},
      {"1..0..4", "1.0.3.0", true},     // empty fields are skipped
      {"  1.0.4  ", "1.0.3.0", true},   // blanks around it
      {"", "1.0.3.0", false},
      {"   ", "1.0.3.0", false},
      {"...", "1.0.3.0", false},        // no field compared
      {"1.0.10", "1.0.9.0", true},      // numbers, not texts
      {"1.0.09", "1.0.10.0", false},
      {"001.0.4", "1.0.3.0", true},
      {"1.0.99999999999999999999", "1.0.3.0", true},  // longer than any integer type
      {"1.0.x", "1.0.3.0", false},      // not a decimal number
      {"1.0.4a", "1.0.3.0", false},
      {"1.0.-4", "1.0.3.0", false},
      {"1.0.4", "", false},             // no fixed version: nothing compared
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.wersja) + " vs " + p.stala);
    EXPECT_EQ(CzyNowsza(p.wersja, p.stala), p.nowsza);
  }
}

TEST(Wersja, WydanieMaCzteryLiczbyIKlucz) {
  const std::string wersja = WersjaProgramu();
  EXPECT_EQ(std::count(wersja.begin(), wersja.end(), '.'), 3) << wersja;
  EXPECT_EQ(StalaWersjaProgramu(), wersja) << "a version written without leading zeros";
  EXPECT_FALSE(CzyNowsza(wersja, StalaWersjaProgramu()));
  EXPECT_EQ(KluczWydania().size(), 32) << "the build's public key is not an Ed25519 key";
}
