#include <gtest/gtest.h>

#include "online/plan_podmiany.h"

using namespace tarsel;

namespace {

const PlanPodmiany PrzykladPlanu{"1.0.4.0",
                            "tarsel sudoku",
                            {"Pomoc", "Pomoc/obrazy"},
                            {{"Plansza/plansza1.xml", true}, {"Pomoc/obrazy/a b.png", false}, {"tarsel sudoku", true}}};

}  // namespace

TEST(PlanPodmiany, TekstIOdczyt) {
  const std::string tekst = TekstPlanu(PrzykladPlanu);
  EXPECT_EQ(tekst,
            "podmiana 1\n"
            "wersja\t1.0.4.0\n"
            "program\ttarsel sudoku\n"
            "folder\tPomoc\n"
            "folder\tPomoc/obrazy\n"
            "plik\tPlansza/plansza1.xml\tstare/Plansza/plansza1.xml\n"
            "plik\tPomoc/obrazy/a b.png\t\n"
            "plik\ttarsel sudoku\tstare/tarsel sudoku\n");
  EXPECT_EQ(CzytajPlan(tekst), PrzykladPlanu);
}

// A plan that does not read whole is no plan: nothing is undone from it.
TEST(PlanPodmiany, UszkodzonyToZaden) {
  const std::string dobry = TekstPlanu(PrzykladPlanu);
  const auto zamien = [&](const std::string& co, const std::string& na) {
    std::string t = dobry;
    t.replace(t.find(co), co.size(), na);
    return t;
  };
  const std::string przypadki[] = {
      "",
      dobry.substr(0, dobry.size() - 1),                            // cut inside the last line
      dobry.substr(0, dobry.find("plik\ttarsel")),                  // the program's line missing
      zamien("podmiana 1", "podmiana 2"),
      zamien("wersja\t1.0.4.0\n", ""),
      zamien("program\ttarsel sudoku", "program\tinny"),            // the last file is not the program
      zamien("folder\tPomoc\n", "folder\t../Pomoc\n"),
      zamien("folder\tPomoc\n", "folder\t/etc\n"),
      zamien("plik\tPlansza/plansza1.xml\tstare/Plansza/plansza1.xml", "plik\tPlansza/plansza1.xml\t/etc/passwd"),
      zamien("plik\tPomoc/obrazy/a b.png\t\n", "plik\tPomoc/obrazy/a b.png\n"),
      zamien("plik\tPomoc/obrazy/a b.png", "plik\tPomoc/./a b.png"),
      zamien("plik\ttarsel sudoku\tstare/tarsel sudoku", "plik\ttarsel sudoku\t"),  // the program without a backup
      zamien("wersja", "nieznane"),
      dobry + "folder\tpozno\n",                                     // a folder after the files
  };
  for (const std::string& tekst : przypadki) {
    SCOPED_TRACE(tekst);
    EXPECT_FALSE(CzytajPlan(tekst));
  }
}
