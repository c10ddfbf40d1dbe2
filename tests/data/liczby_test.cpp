/*
 * Checks that CzytajCalkowita and JestCalkowita agree on what counts as a decimal int, and that
 * errors quote the rejected text. It also checks that TekstCalkowitej writes text that
 * CzytajCalkowita reads back to the same value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/blad.h"
#include "data/liczby.h"

using tarsel::BladDanych;
using tarsel::CzytajCalkowita;
using tarsel::JestCalkowita;
using tarsel::TekstCalkowitej;

TEST(Liczby, CzytaPoprawneLiczby) {
  const struct {
    const char* tekst;
    int wartosc;
  } przypadki[] = {
      {"0", 0},           {"7", 7},
      {"-3", -3},         {"007", 7},
      {"-0", 0},          {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
  };
  // Accepted: an optional minus, ASCII digits, leading zeros and the full int range.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    EXPECT_EQ(CzytajCalkowita(p.tekst), p.wartosc);
    EXPECT_TRUE(JestCalkowita(p.tekst));
  }
}

TEST(Liczby, OdrzucaTekstKtoryNieJestLiczbaINazywaGo) {
  // Rejected: a plus sign, a doubled or lone minus, spaces, fractions, hex, values one past either
  // end of int, and a non-ASCII digit.
  const char* przypadki[] = {"",    "abc", "+5",  " 5",  "5 ",         "1.5",         "0x10",
                             "-",   "--1", "5a",  "v.",  "2147483648", "-2147483649", "99999999999999999999",
                             "１"};
  for (const char* tekst : przypadki) {
    SCOPED_TRACE(tekst);
    EXPECT_FALSE(JestCalkowita(tekst));
    try {
      CzytajCalkowita(tekst);
      ADD_FAILURE() << "no error";
    } catch (const BladDanych& blad) {
      // The message must hold the input in single quotes, so even the empty text appears as ''.
      EXPECT_NE(std::string(blad.what()).find("'" + std::string(tekst) + "'"), std::string::npos)
          << blad.what();
    }
  }
}

TEST(Liczby, DlugiTekstCytowanyPoczatkiem) {
  const std::string dlugi(5000, 'x');
  try {
    CzytajCalkowita(dlugi);
    ADD_FAILURE() << "no error";
  } catch (const BladDanych& blad) {
    // 5000 characters are cut to the first 40, followed by an ellipsis.
    EXPECT_EQ(std::string(blad.what()), "'" + std::string(40, 'x') + "…' nie jest poprawną liczbą całkowitą.");
  }
}

TEST(Liczby, KomunikatyBledow) {
  const struct {
    const char* tekst;
    const char* komunikat;
  } przypadki[] = {
      {"abc", "'abc' nie jest poprawną liczbą całkowitą."},
      {"99999999999", "'99999999999' przekracza zakres liczby całkowitej."},
      {"-99999999999", "'-99999999999' przekracza zakres liczby całkowitej."},
  };
  // A malformed text and an out-of-range one get different messages.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    try {
      CzytajCalkowita(p.tekst);
      ADD_FAILURE() << "no error";
    } catch (const BladDanych& blad) {
      EXPECT_STREQ(blad.what(), p.komunikat);
    }
  }
}

TEST(Liczby, TekstLiczbyWracaDoTejSamejLiczby) {
  const struct {
    int wartosc;
    const char* tekst;
  } przypadki[] = {{0, "0"}, {5, "5"}, {-5, "-5"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    EXPECT_EQ(TekstCalkowitej(p.wartosc), p.tekst);
    // INT_MIN must round-trip as well, although its magnitude is not a positive int.
    EXPECT_EQ(CzytajCalkowita(TekstCalkowitej(p.wartosc)), p.wartosc);
  }
}
