/*
 * Checks TekstPudelka, which turns a std::string into the text a box shows. A CR LF or LF CR pair
 * becomes one newline, and a lone CR becomes a newline too. Text that looks like markup stays
 * unchanged, and an empty string stays empty.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "dialogs/okno_pudelka.h"

namespace tarsel {
namespace {

struct Przypadek {
  std::string tekst;
  QString pokazany;
};

void PrintTo(const Przypadek& p, std::ostream* os) {
  std::string widoczny;
  // Spells out CR and LF so the name of a failing case shows where its breaks are.
  for (char c : p.tekst) widoczny += c == '\r' ? std::string("CR") : c == '\n' ? std::string("LF") : std::string(1, c);
  *os << '"' << widoczny << '"';
}

class TekstPudelkaTest : public ::testing::TestWithParam<Przypadek> {};

TEST_P(TekstPudelkaTest, EachLineBreakPairIsOneBreak) {
  EXPECT_EQ(TekstPudelka(GetParam().tekst), GetParam().pokazany);
}

INSTANTIATE_TEST_SUITE_P(
    Teksty, TekstPudelkaTest,
    ::testing::Values(Przypadek{"BRAWO", "BRAWO"},
                      Przypadek{"Gra nie jest zapisana.\r\nCzy?", "Gra nie jest zapisana.\nCzy?"},
                      Przypadek{"istnieje już \n\rna liście.", QString::fromUtf8("istnieje już \nna liście.")},
                      Przypadek{"a\r\n\r\nb", "a\n\nb"}, Przypadek{"a\n\r\n\rb", "a\n\nb"},
                      Przypadek{"a\rb\nc", "a\nb\nc"}, Przypadek{"<b>1 < 2</b>", "<b>1 < 2</b>"}, Przypadek{"", ""}));

}  // namespace
}  // namespace tarsel
