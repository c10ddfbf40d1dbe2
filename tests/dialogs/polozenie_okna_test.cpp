/*
 * Checks the rule PolozenieOkna, which places a box of a given size on a screen of a given size.
 * It is tested first as plain arithmetic over a table of screens, then on the real message and
 * question boxes shown on the primary screen. The box is centred on the whole screen, or on the
 * left half when the height is less than half the width. Halves are integer divisions, so odd
 * sizes round down and negative results truncate towards zero.
 */
#include "dialogs/polozenie_okna.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <functional>
#include <memory>

#include "dialogs/komunikat.h"
#include "dialogs/pytanie.h"
#include "pudelka.h"

namespace tarsel {
namespace {

// One row of the table: the screen size, the box size and the top-left corner the rule must give.
struct Przypadek {
  QSize ekran;
  QSize okno;
  QPoint polozenie;
};

// Lets gtest name a failing row by its sizes instead of dumping raw bytes.
void PrintTo(const Przypadek& p, std::ostream* os) {
  *os << p.ekran.width() << "x" << p.ekran.height() << " window " << p.okno.width() << "x" << p.okno.height();
}

class PolozenieOknaTest : public ::testing::TestWithParam<Przypadek> {};

TEST_P(PolozenieOknaTest, CentresOnTheScreenOrItsLeftHalf) {
  // For example, a 1024x768 screen and a 416x178 box give ((1024-416)/2, (768-178)/2) = (304,
  // 295).
  EXPECT_EQ(PolozenieOkna(GetParam().ekran, GetParam().okno), GetParam().polozenie);
}

// For 3840x1080, 1080 is less than 1920, so the left half is used: (1920-416)/2 = 752. For
// 2163x1080 the half is 1081, 1080 is less than that, so (1081-416)/2 = 332. For 2161 the half is
// 1080, which is not less, so (2161-416)/2 = 872. For 301x161, -115/2 gives -57 and -17/2 gives
// -8.
INSTANTIATE_TEST_SUITE_P(
    Ekrany, PolozenieOknaTest,
    ::testing::Values(Przypadek{{1024, 768}, {416, 178}, {304, 295}}, Przypadek{{1920, 1080}, {416, 178}, {752, 451}},
                      Przypadek{{1366, 768}, {556, 402}, {405, 183}},
                      // Two monitors side by side: the left one.
                      Przypadek{{3840, 1080}, {416, 178}, {752, 451}}, Przypadek{{2560, 1080}, {416, 178}, {432, 451}},
                      // Height exactly half the width is not "less than half".
                      Przypadek{{2160, 1080}, {416, 178}, {872, 451}},
                      // Half of an odd width rounds down.
                      Przypadek{{2161, 1080}, {416, 178}, {872, 451}}, Przypadek{{2163, 1080}, {416, 178}, {332, 451}},
                      // A screen smaller than the box: negative halves truncate towards zero.
                      Przypadek{{300, 160}, {416, 178}, {-58, -9}}, Przypadek{{301, 161}, {416, 178}, {-57, -8}}));

// A box under test, with a name for the test's label and a factory that builds a fresh dialog for
// each run.
struct Pudelko {
  const char* nazwa;
  std::function<std::unique_ptr<QDialog>()> utworz;
};

void PrintTo(const Pudelko& p, std::ostream* os) { *os << p.nazwa; }

class PolozeniePudelka : public ::testing::TestWithParam<Pudelko> {};

TEST_P(PolozeniePudelka, OpensWhereTheRulePutsItOnThePrimaryScreen) {
  const QRect ekran = QGuiApplication::primaryScreen()->geometry();
  const auto okno = GetParam().utworz();
  // The box is first moved to an arbitrary corner, so the position checked after show can only
  // come from the box placing itself.
  okno->move(5, 5);
  okno->show();
  // Both boxes are expected at the spot computed for a 416x178 box, offset by the primary screen's
  // top-left corner.
  EXPECT_EQ(okno->pos(), ekran.topLeft() + PolozenieOkna(ekran.size(), {416, 178}));
}

INSTANTIATE_TEST_SUITE_P(
    Pudelka, PolozeniePudelka,
    ::testing::Values(Pudelko{"message", [] { return std::make_unique<TKomunikat>(testy::Obrazy); }},
                      Pudelko{"question", [] { return std::make_unique<TPytanieTakAnuluj>(testy::Obrazy); }}),
    [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace tarsel
