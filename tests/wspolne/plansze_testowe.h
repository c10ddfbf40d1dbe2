// Board files and statistics files written as text by the tests and the
// benchmarks, from boards given by number, difficulty and player records.
#pragma once

#include <string>
#include <vector>

// One player's record of a board; counters not given are 0.
struct RekordTestowy {
  int gracz;
  int il_prob = 0;
  int il_sukcesow = 0;
  int il_poddan = 0;
  int il_zapisow = 0;
  int czas = 0;
};

struct PlanszaTestowa {
  int nr;
  int trudnosc;
  std::vector<RekordTestowy> rekordy = {};
};

namespace plansze_testowe {

inline std::string Element(const std::string& nazwa, const std::string& tresc) {
  return "<" + nazwa + ">" + tresc + "</" + nazwa + ">";
}

inline std::string Dane(const PlanszaTestowa& p) {
  return Element("DANE", Element("NR_PLANSZY", std::to_string(p.nr)) +
                             Element("TRUDNOSC", std::to_string(p.trudnosc)));
}

}  // namespace plansze_testowe

// A board file of 9 x 9 boards: DANE and PLANSZA, whose column x holds the
// given x + 1 at y = x.
inline std::string TekstPlikuPlansz(const std::vector<PlanszaTestowa>& plansze) {
  using namespace plansze_testowe;
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><PLANSZE>";
  for (const PlanszaTestowa& p : plansze) {
    std::string dane;
    for (int x = 0; x < 9; ++x)
      dane += Element("X_" + std::to_string(x), std::string(static_cast<std::size_t>(x), '.') +
                                                     std::to_string(x + 1) + std::string(20 - x, '.'));
    xml += Element("SUDOKU", Dane(p) + Element("PLANSZA", dane));
  }
  return xml + "</PLANSZE>";
}

// A statistics file: each board's DANE and its players' records.
inline std::string TekstPlikuStatystyk(const std::vector<PlanszaTestowa>& plansze) {
  using namespace plansze_testowe;
  std::string xml = "<?xml version=\"1.0\"?><PLANSZE>";
  for (const PlanszaTestowa& p : plansze) {
    std::string sudoku = Dane(p);
    for (const RekordTestowy& r : p.rekordy)
      sudoku += Element("GRACZ", Element("NR_GRACZA", std::to_string(r.gracz)) +
                                     Element("CZAS", std::to_string(r.czas)) + Element("CZAS_OST_ZAPIS", "0") +
                                     Element("NAJLEPSZY_CZAS", "0") + Element("IL_PODPOWIEDZI", "0") +
                                     Element("IL_PROB", std::to_string(r.il_prob)) +
                                     Element("IL_SUKCESOW", std::to_string(r.il_sukcesow)) +
                                     Element("IL_PODDAN", std::to_string(r.il_poddan)) +
                                     Element("IL_ZAPISOW", std::to_string(r.il_zapisow)));
    xml += Element("SUDOKU", sudoku);
  }
  return xml + "</PLANSZE>";
}
