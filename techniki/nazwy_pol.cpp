/*
 * Names cells and houses in Polish for hints. The constructor keeps a frame of all live cells, and
 * for each grid digit carried by lines a frame of that grid's line cells. Diagram compares a grid
 * frame's centre with the board's to say which side the grid lies on. Dom names one house from its
 * kind and frame, telling extra regions apart as a window, a diagonal, a disjoint group or a star.
 * Domy merges runs of lines of one grid, and Wyliczenie joins the parts.
 */
#include "techniki/nazwy_pol.h"

#include <algorithm>

namespace tarsel {

namespace {

// Adjectives in the genitive by the side a grid lies on: [row][column],
// -1, 0, +1 from the board's middle.
constexpr const char* StronySiatki[3][3] = {{"lewego górnego", "górnego", "prawego górnego"},
                                           {"lewego", "środkowego", "prawego"},
                                           {"lewego dolnego", "dolnego", "prawego dolnego"}};
// The cells of one place in every box: [row][column] within the box.
constexpr const char* MiejscaWKwadracie[3][3] = {{"lewych górnych", "górnych środkowych", "prawych górnych"},
                                                 {"lewych środkowych", "środkowych", "prawych środkowych"},
                                                 {"lewych dolnych", "dolnych środkowych", "prawych dolnych"}};

int Strona(int srodek2, int plansza2) { return srodek2 < plansza2 ? 0 : srodek2 > plansza2 ? 2 : 1; }

// Zero-based bounds printed from 1 with an en dash: 3, 5 gives "4–6".
std::string Zakres(int od, int doK) { return std::to_string(od + 1) + "–" + std::to_string(doK + 1); }

}  // namespace

void NazwyPol::Ramka::Dodaj(tarsel::Pole p) {
  // The frame starts at 99 and -1, so the first cell sets all four bounds.
  x1 = std::min(x1, p.x), y1 = std::min(y1, p.y);
  x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
}

NazwyPol::NazwyPol(const Graf& g) : g_(g) {
  for (const tarsel::Pole& p : g.pola) plansza_.Dodaj(p);
  for (std::size_t h = 0; h < g.domy.size(); ++h) {
    const int s = g.siatkaDomu[h];
    // Boxes and extra regions carry -1 and do not define grids.
    if (s < 0) continue;
    auto it = std::find_if(siatki_.begin(), siatki_.end(), [s](const auto& w) { return w.first == s; });
    // Grids are kept in the order their first line house appears.
    if (it == siatki_.end()) it = siatki_.insert(siatki_.end(), {s, Ramka{}});
    for (int c : g.domy[h]) it->second.Dodaj(g.pola[c]);
  }
}

std::string NazwyPol::Nazwa(int c) const {
  const tarsel::Pole p = g_.pola[c];
  std::string n = "(";
  // Row first, then column, both from 1: the cell at x 1, y 3 reads "(4,2)".
  n += std::to_string(p.y + 1);
  n += ',';
  n += std::to_string(p.x + 1);
  n += ')';
  return n;
}

std::string NazwyPol::Nazwy(std::vector<int> pola) const {
  // Sorted by row, then column, into reading order. Cell numbers run column by column, so their
  // own order would differ.
  std::sort(pola.begin(), pola.end(), [this](int a, int b) {
    return std::pair(g_.pola[a].y, g_.pola[a].x) < std::pair(g_.pola[b].y, g_.pola[b].x);
  });
  std::vector<std::string> czesci;
  for (int c : pola) czesci.push_back(Nazwa(c));
  return Wyliczenie(czesci);
}

NazwyPol::Ramka NazwyPol::RamkaDomu(int h) const {
  Ramka r;
  for (int c : g_.domy[h]) r.Dodaj(g_.pola[c]);
  return r;
}

std::string NazwyPol::Diagram(int h) const {
  // On a board with fewer than two grids, line names mention no grid.
  if (siatki_.size() < 2) return {};
  const int s = g_.siatkaDomu[h];
  // Only lines reach here, and each line's grid digit was given a frame in the constructor, so the
  // search finds it.
  const auto it = std::find_if(siatki_.begin(), siatki_.end(), [s](const auto& w) { return w.first == s; });
  const Ramka& r = it->second;
  const int wiersz = Strona(r.y1 + r.y2, plansza_.y1 + plansza_.y2);
  const int kolumna = Strona(r.x1 + r.x2, plansza_.x1 + plansza_.x2);
  return std::string(" ") + StronySiatki[wiersz][kolumna] + " diagramu";
}

std::string NazwyPol::Dom(int h) const {
  const Ramka r = RamkaDomu(h);
  switch (g_.rodzajDomu[h]) {
    case RodzajDomu::Wiersz:
      return "w wierszu " + std::to_string(r.y1 + 1) + Diagram(h);
    case RodzajDomu::Kolumna:
      return "w kolumnie " + std::to_string(r.x1 + 1) + Diagram(h);
    case RodzajDomu::Blok:
      return "w kwadracie (wiersze " + Zakres(r.y1, r.y2) + ", kolumny " + Zakres(r.x1, r.x2) + ")";
    case RodzajDomu::Dodatkowa:
      break;
  }
  // An extra region whose frame is 3 x 3 is named as a window.
  if (r.x2 - r.x1 == 2 && r.y2 - r.y1 == 2)
    return "w oknie (wiersze " + Zakres(r.y1, r.y2) + ", kolumny " + Zakres(r.x1, r.x2) + ")";
  bool malejaca = true, rosnaca = true, wKwadratach = true;
  const tarsel::Pole p0 = g_.pola[g_.domy[h][0]];
  for (int c : g_.domy[h]) {
    const tarsel::Pole p = g_.pola[c];
    // Constant x - y means the diagonal running down and right; constant x + y means the one
    // running down and left.
    rosnaca &= p.x - p.y == p0.x - p0.y;
    malejaca &= p.x + p.y == p0.x + p0.y;
    // Cells at the same position within their boxes (x % 3, y % 3) form a disjoint group.
    wKwadratach &= p.x % 3 == p0.x % 3 && p.y % 3 == p0.y % 3;
  }
  if (rosnaca) return "na przekątnej od lewego górnego narożnika";
  if (malejaca) return "na przekątnej od prawego górnego narożnika";
  if (wKwadratach)
    return std::string("w grupie rozłącznej ") + MiejscaWKwadracie[p0.y % 3][p0.x % 3] + " pól kwadratów";
  return "w gwiazdce";
}

std::string NazwyPol::Domy(const std::vector<int>& domy) const {
  std::vector<std::string> czesci;
  for (std::size_t i = 0; i < domy.size();) {
    const int h = domy[i];
    const RodzajDomu r = g_.rodzajDomu[h];
    std::size_t j = i + 1;
    // Only lines merge, and only with the houses right after them in the list that have the same
    // kind and the same grid digit.
    if (r == RodzajDomu::Wiersz || r == RodzajDomu::Kolumna)
      while (j < domy.size() && g_.rodzajDomu[domy[j]] == r && g_.siatkaDomu[domy[j]] == g_.siatkaDomu[h]) ++j;
    if (j == i + 1) {
      czesci.push_back(Dom(h));
    } else {
      std::vector<std::string> numery;
      for (std::size_t k = i; k < j; ++k) {
        const Ramka f = RamkaDomu(domy[k]);
        // A row is numbered by its frame's y1, a column by its x1.
        numery.push_back(std::to_string((r == RodzajDomu::Wiersz ? f.y1 : f.x1) + 1));
      }
      czesci.push_back((r == RodzajDomu::Wiersz ? "w wierszach " : "w kolumnach ") + Wyliczenie(numery) + Diagram(h));
    }
    i = j;
  }
  return Wyliczenie(czesci);
}

std::string Wyliczenie(const std::vector<std::string>& czesci) {
  std::string t;
  for (std::size_t i = 0; i < czesci.size(); ++i) {
    // " i " goes before the last part and ", " before the others: {"1", "2", "4"} gives "1, 2 i
    // 4".
    if (i > 0) t += i + 1 == czesci.size() ? " i " : ", ";
    t += czesci[i];
  }
  return t;
}

std::string Symbol(int cyfra, bool litery) {
  // With letters, 1 gives 'A' and 9 gives 'I'.
  return litery ? std::string(1, static_cast<char>('A' + cyfra - 1)) : std::to_string(cyfra);
}

std::string ListaCyfr(Cyfry cyfry, bool litery) {
  std::vector<std::string> czesci;
  // Bits 1..9 are read in ascending order; bit 0 and the higher bits are ignored.
  for (int d = 1; d <= 9; ++d)
    if (cyfry & (1u << d)) czesci.push_back(Symbol(d, litery));
  return Wyliczenie(czesci);
}

}  // namespace tarsel
