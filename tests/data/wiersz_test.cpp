/*
 * Tests the row text codec: PodzielWiersz splits dot-separated text into Bok fields, PolaczWiersz
 * joins them back, WartoscPola and TekstPola map fields to integers, and NazwaWiersza names a
 * row's element. The cases rely on Bok being 21, so the last field has index 20 and a joined row
 * holds 20 dots.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/blad.h"
#include "data/wiersz.h"

using tarsel::BladDanych;
using tarsel::Bok;
using tarsel::Wiersz;

namespace {

// A row of tokens given only where they are not empty.
Wiersz Pola(const std::map<int, std::string>& niepuste) {
  Wiersz w;
  for (const auto& [y, token] : niepuste) w[y] = token;
  return w;
}

// Kolejne(3, 2) gives "3.4".
std::string Kolejne(int od, int ile) {
  std::string tekst;
  for (int i = 0; i < ile; ++i) tekst += (i ? "." : "") + std::to_string(od + i);
  return tekst;
}

std::map<int, std::string> KolejnePola(int od) {
  std::map<int, std::string> pola;
  for (int y = 0; y < Bok; ++y) pola[y] = std::to_string(od + y);
  return pola;
}

}  // namespace

// When the text holds fewer pieces than fields, the last piece goes to field 20 and the earlier
// ones fill from field 0. For example "5.6" sets fields 0 and 20, and ".x" sets only field 20.
// Dots beyond the 20th separator stay in the last field, so 21 dots leave "." there.
TEST(Wiersz, DzieliTekstNa21Pol) {
  const std::string pelny = Kolejne(1, Bok);  // "1.2. ... .21"
  auto zKropka = KolejnePola(1);
  zKropka[20] = "21.";
  const struct {
    std::string tekst;
    Wiersz pola;
  } przypadki[] = {
      {"", Wiersz{}},
      {"5.6", Pola({{0, "5"}, {20, "6"}})},
      {"a.b.c", Pola({{0, "a"}, {1, "b"}, {20, "c"}})},
      {".x", Pola({{20, "x"}})},
      {"....", Wiersz{}},
      {std::string(20, '.'), Wiersz{}},
      {std::string(20, '.') + "9", Pola({{20, "9"}})},
      {pelny, Pola(KolejnePola(1))},
      {pelny + ".", Pola(zKropka)},
      {std::string(21, '.'), Pola({{20, "."}})},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    EXPECT_EQ(tarsel::PodzielWiersz(p.tekst), p.pola);
  }
}

// Joining always writes 20 separators, even for an empty row. Splitting the result restores the
// row, including negative numbers and spaces.
TEST(Wiersz, LaczyPola20Separatorami) {
  EXPECT_EQ(tarsel::PolaczWiersz(Wiersz{}), std::string(20, '.'));
  EXPECT_EQ(tarsel::PolaczWiersz(Pola({{0, "5"}, {20, "6"}})), "5" + std::string(20, '.') + "6");
  const Wiersz wiersze[] = {Wiersz{}, Pola(KolejnePola(-10)), Pola({{3, "13"}, {19, "x y"}})};
  for (const Wiersz& w : wiersze) EXPECT_EQ(tarsel::PodzielWiersz(tarsel::PolaczWiersz(w)), w);
  EXPECT_EQ(tarsel::PolaczWiersz(Pola(KolejnePola(1))), Kolejne(1, Bok));
}

// An empty field reads as 0 and 0 writes as empty text, so the two are one value.
TEST(Wiersz, WartoscITekstPola) {
  const struct {
    const char* token;
    int wartosc;
  } przypadki[] = {{"", 0}, {"0", 0}, {"12", 12}, {"-3", -3}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.token);
    EXPECT_EQ(tarsel::WartoscPola(p.token), p.wartosc);
  }
  EXPECT_EQ(tarsel::TekstPola(0), "");
  EXPECT_EQ(tarsel::TekstPola(13), "13");
  EXPECT_EQ(tarsel::TekstPola(-2), "-2");
}

// The trailing dot makes field 20 hold "21.", which must fail with this exact message while the
// other fields still parse.
TEST(Wiersz, KropkaNaKoncuPsujeOstatniePole) {
  const Wiersz pola = tarsel::PodzielWiersz(Kolejne(1, Bok) + ".");
  for (int y = 0; y < Bok - 1; ++y) EXPECT_EQ(tarsel::WartoscPola(pola[y]), y + 1);
  try {
    tarsel::WartoscPola(pola[20]);
    ADD_FAILURE() << "no error";
  } catch (const BladDanych& blad) {
    EXPECT_STREQ(blad.what(), "'21.' nie jest poprawną liczbą całkowitą.");
  }
}

TEST(Wiersz, NazwaWiersza) {
  EXPECT_EQ(tarsel::NazwaWiersza(0), "X_0");
  EXPECT_EQ(tarsel::NazwaWiersza(20), "X_20");
}
