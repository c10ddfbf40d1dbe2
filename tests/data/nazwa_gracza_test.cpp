/*
 * Checks the two name transforms used for players. WielkieLitery turns a UTF-8 name into UTF-16
 * capitals, Polish letters included. KluczSortowania builds a sort key in which each Polish letter
 * becomes its Latin base letter followed by a lowercase z, while Latin letters, digits and spaces
 * are only capitalised.
 */
#include "data/nazwa_gracza.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarsel;

TEST(NazwaGracza, WielkieLiteryIKlucz) {
  const struct {
    const char* nazwa;
    std::u16string wielkie;
    std::u16string klucz;
  } przypadki[] = {
      {"anna", u"ANNA", u"ANNA"},
      {"łukasz", u"ŁUKASZ", u"LzUKASZ"},
      {"ŁUKASZ", u"ŁUKASZ", u"LzUKASZ"},
      {"Ąbel", u"ĄBEL", u"AzBEL"},
      {"zażółć gęślą jaźń", u"ZAŻÓŁĆ GĘŚLĄ JAŹŃ", u"ZAZzOzLzCz GEzSzLAz JAZzNz"},
      {"Żaba", u"ŻABA", u"ZzABA"},
      {"źrebię", u"ŹREBIĘ", u"ZzREBIEz"},
      {"Ola 2", u"OLA 2", u"OLA 2"},
      {"", u"", u""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    EXPECT_EQ(WielkieLitery(p.nazwa), p.wielkie);
    EXPECT_EQ(KluczSortowania(p.nazwa), p.klucz);
  }
}

// The key is upper case, so the added lowercase z is above every capital. Ą therefore sorts after
// A followed by any Latin letter (AZOR before AzBEL) and still before B.
TEST(NazwaGracza, KluczePolskichLiterMiedzyLacinskimi) {
  // Each name sorts strictly before the next one.
  const std::vector<std::vector<const char*>> ciagi = {
      {"Adam", "Azor", "Ąbel", "Bartek"},
      {"Lz", "LZZ", "Łania", "Maja"},
      {"Ozzy", "Oż", "Ósemka", "Pola"},
      {"Zenon", "ZZ", "Żaba", "Żabka"},
  };
  for (const auto& ciag : ciagi) {
    for (std::size_t i = 0; i + 1 < ciag.size(); ++i) {
      SCOPED_TRACE(std::string(ciag[i]) + " < " + ciag[i + 1]);
      EXPECT_LT(KluczSortowania(ciag[i]), KluczSortowania(ciag[i + 1]));
    }
  }
  // Ż and Ź both become Zz, so their keys tie.
  EXPECT_EQ(KluczSortowania("Żaba"), KluczSortowania("Źaba"));
  EXPECT_EQ(KluczSortowania("ola"), KluczSortowania("OLA"));
}
