/*
 * Builds the peer-group tables of a board from the model's three code layers, and rebuilds them
 * only when one of those layers has changed. Zbuduj gives each group a dense number in the order
 * it is first met. It lists each cell's groups cell after cell, with od_ as offsets. It then
 * counting-sorts the same pairs into a per-group member table with odGrupy_ as offsets. Last, it
 * lists each cell's column and row neighbours whose Kwadrat codes share a digit.
 */
#include "board/struktura.h"

#include <map>
#include <tuple>

#include "board/kody.h"

namespace tarsel {

void Struktura::Aktualizuj(const Model& m) {
  // The cached copies of the layers make a repeated call on an unchanged model cost only the
  // comparison; the first call always builds, because zbudowana_ starts false.
  if (zbudowana_ && kwadrat_ == m.Kwadrat && strefa_ == m.Strefa && strefaDod_ == m.StrefaDod)
    return;
  kwadrat_ = m.Kwadrat;
  strefa_ = m.Strefa;
  strefaDod_ = m.StrefaDod;
  Zbuduj(m);
  zbudowana_ = true;
}

void Struktura::Zbuduj(const Model& m) {
  // family: 0 column, 1 row, 2 region, 3 extra region
  std::map<std::tuple<int, int, int>, std::uint16_t> ids;
  auto id = [&](int rodzina, int klucz, int cyfra) {
    // The new value is the map's size before the insert, so ids run 0, 1, 2… in first-seen order:
    // the first cell holding digit 0 gives (0,0,0) id 0 and (1,0,0) id 1.
    auto [it, nowy] = ids.try_emplace({rodzina, klucz, cyfra}, static_cast<std::uint16_t>(ids.size()));
    return it->second;
  };

  grupy_.clear();
  // One extra slot, so od_[p + 1] ends cell p's run even for the last cell.
  od_.assign(Bok * Bok + 1, 0);
  cyfryKwadratu_.assign(Bok * Bok, 0);
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) {
      const int p = Indeks(x, y);
      od_[p] = static_cast<int>(grupy_.size());
      const auto kw = CyfryKodu(m.Kwadrat[x][y]);
      cyfryKwadratu_[p] = kw;
      const auto st = CyfryKodu(m.Strefa[x][y]);
      const auto sd = CyfryKodu(m.StrefaDod[x][y]);
      for (int g = 0; g <= 9; ++g) {
        if (kw & (1u << g)) {
          grupy_.push_back(id(0, x, g));
          grupy_.push_back(id(1, y, g));
        }
        // Region and extra groups are keyed by the raw Kwadrat code value, not by a digit of it.
        if (st & (1u << g)) grupy_.push_back(id(2, m.Kwadrat[x][y], g));
        if (sd & (1u << g)) grupy_.push_back(id(3, m.Kwadrat[x][y], g));
      }
    }
  od_[Bok * Bok] = static_cast<int>(grupy_.size());

  liczbaGrup_ = static_cast<int>(ids.size());

  // The same membership read by group.
  odGrupy_.assign(liczbaGrup_ + 1, 0);
  // Counts land one slot ahead, so the prefix sum on the next line turns odGrupy_[g] into group
  // g's start.
  for (auto g : grupy_) ++odGrupy_[g + 1];
  for (int g = 0; g < liczbaGrup_; ++g) odGrupy_[g + 1] += odGrupy_[g];
  czlonkowie_.assign(grupy_.size(), 0);
  // Write cursors, one per group; visiting cells in increasing p keeps each group's members in
  // board order.
  std::vector<int> wolne(odGrupy_.begin(), odGrupy_.end() - 1);
  for (int p = 0; p < Bok * Bok; ++p)
    for (int i = od_[p]; i < od_[p + 1]; ++i) czlonkowie_[wolne[grupy_[i]]++] = static_cast<std::uint16_t>(p);

  linia_.assign(Bok * Bok, {});
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) {
      auto& lista = linia_[Indeks(x, y)];
      const auto kw = CyfryKodu(m.Kwadrat[x][y]);
      // A cell with no digits has no line neighbours and keeps an empty list.
      if (kw == 0) continue;
      for (int i = 0; i < Bok; ++i)
        if (i != y && (CyfryKodu(m.Kwadrat[x][i]) & kw)) lista.push_back(static_cast<std::uint16_t>(Indeks(x, i)));
      for (int j = 0; j < Bok; ++j)
        if (j != x && (CyfryKodu(m.Kwadrat[j][y]) & kw)) lista.push_back(static_cast<std::uint16_t>(Indeks(j, y)));
    }
}

}  // namespace tarsel
