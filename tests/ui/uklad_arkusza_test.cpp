/*
 * Tests UlozNaArkuszu, which places parts of given sizes on one sheet. For each case every part
 * gets a position, lies inside the sheet and overlaps no other part, and the sheet's area stays
 * within a bound; with no parts the sheet is 1 x 1.
 */
#include "ui/uklad_arkusza.h"

#include <gtest/gtest.h>

#include <QRect>

namespace tarsel {
namespace {

struct PrzypadekArkusza {
  const char* nazwa;
  std::vector<QSize> czesci;
  // Upper bound on sheet width times height, not the exact area.
  long long najwiekszePole;  // of the sheet
};

TEST(UkladArkusza, CzesciLezaObokSiebieNaMalymArkuszu) {
  const std::vector<QSize> plansze(3, QSize(1024, 768));
  std::vector<QSize> plansze_i_pola = plansze;
  // Forty cells of 29 to 31 by 30 to 31 pixels; each fits a 31 x 31 square, and the bound allows
  // twice that area per cell.
  for (int i = 0; i < 40; ++i) plansze_i_pola.push_back(QSize(29 + i % 3, 31 - i % 2));
  const PrzypadekArkusza przypadki[] = {
      {"one part", {QSize(7, 5)}, 35},
      {"four squares tile a square", std::vector<QSize>(4, QSize(10, 10)), 400},
      {"a tall part and a column of small ones", {QSize(10, 30), QSize(10, 10), QSize(10, 10), QSize(10, 10)}, 600},
      {"a wide part under two halves", {QSize(30, 10), QSize(60, 20), QSize(30, 10)}, 1800},
      {"backgrounds", plansze, 3LL * 1024 * 768},
      // The small parts fill the row beside or below the backgrounds.
      {"backgrounds and cells", plansze_i_pola, 3LL * 1024 * 768 + 2 * 40LL * 31 * 31},
  };
  for (const PrzypadekArkusza& p : przypadki) {
    const UkladArkusza u = UlozNaArkuszu(p.czesci);
    ASSERT_EQ(u.miejsca.size(), p.czesci.size()) << p.nazwa;
    EXPECT_LE(static_cast<long long>(u.rozmiar.width()) * u.rozmiar.height(), p.najwiekszePole)
        << p.nazwa << ": " << u.rozmiar.width() << " x " << u.rozmiar.height();
    for (std::size_t i = 0; i < p.czesci.size(); ++i) {
      const QRect r(u.miejsca[i], p.czesci[i]);
      EXPECT_TRUE(QRect(QPoint(0, 0), u.rozmiar).contains(r)) << p.nazwa << ": part " << i << " off the sheet";
      // Each part is checked only against earlier ones, so every pair is tested once.
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(r.intersects(QRect(u.miejsca[j], p.czesci[j]))) << p.nazwa << ": parts " << j << " and " << i;
    }
  }
}

TEST(UkladArkusza, BezCzesciArkuszMaJedenPiksel) {
  const UkladArkusza u = UlozNaArkuszu({});
  EXPECT_EQ(u.rozmiar, QSize(1, 1));
  EXPECT_TRUE(u.miejsca.empty());
}

}  // namespace
}  // namespace tarsel
