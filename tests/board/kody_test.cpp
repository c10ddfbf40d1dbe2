/*
 * Checks two helpers for codes. Dziela tells whether two codes share a decimal digit and is tested
 * on a table in both argument orders. CyfryKodu turns a code into a bit set that holds bit d for
 * each decimal digit d of the code.
 */
#include <gtest/gtest.h>

#include "board/kody.h"

namespace tarsel {
namespace {

struct PrzypadekKodow {
  int a;
  int b;
  bool dziela;
};

// With this, gtest names each parameter case as "a ~ b" in its output instead of dumping the
// struct's bytes.
void PrintTo(const PrzypadekKodow& p, std::ostream* os) { *os << p.a << " ~ " << p.b; }

class DzielenieKodow : public ::testing::TestWithParam<PrzypadekKodow> {};

TEST_P(DzielenieKodow, WedlugCyfrDziesietnych) {
  const auto& p = GetParam();
  EXPECT_EQ(Dziela(p.a, p.b), p.dziela) << p.a << " vs " << p.b;
  // Each pair is checked both ways, so the table lists each pair in one order only.
  EXPECT_EQ(Dziela(p.b, p.a), p.dziela) << "share is symmetric";
}

INSTANTIATE_TEST_SUITE_P(Kody, DzielenieKodow,
                         ::testing::Values(PrzypadekKodow{0, 0, false},    // 0 has no digits
                                           PrzypadekKodow{0, 1, false},
                                           PrzypadekKodow{0, 10, false},   // nor does 0 share the 0 of 10
                                           PrzypadekKodow{1, 1, true},
                                           PrzypadekKodow{13, 1, true},
                                           PrzypadekKodow{13, 3, true},
                                           PrzypadekKodow{31, 13, true},
                                           PrzypadekKodow{1, 3, false},
                                           PrzypadekKodow{13, 24, false},
                                           PrzypadekKodow{10, 20, true},   // digit 0 counts like any other
                                           PrzypadekKodow{10, 1, true},
                                           PrzypadekKodow{12345, 6789, false},
                                           PrzypadekKodow{2147483647, 9, false},
                                           PrzypadekKodow{2147483647, 8, true}));

TEST(Kody, CyfryKoduToZbior) {
  // The code 0 has no digits and gives the empty set, while a 0 digit inside a nonzero code
  // counts, as 10 shows.
  EXPECT_EQ(CyfryKodu(0), 0);
  EXPECT_EQ(CyfryKodu(7), 1 << 7);
  EXPECT_EQ(CyfryKodu(10), (1 << 1) | (1 << 0));
  // A repeated digit sets its bit once: 1313 gives only bits 1 and 3.
  EXPECT_EQ(CyfryKodu(1313), (1 << 1) | (1 << 3));
}

}  // namespace
}  // namespace tarsel
