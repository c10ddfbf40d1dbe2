/*
 * Keeps cell changes in a deque with a cursor: entries before pozycja_ can be undone, and entries
 * from it on can be redone. The caller changes the board first and then reports the change to
 * ZapiszRuch. Undo and redo write the stored old or new text back through Zastosuj and move the
 * cursor by one.
 */
#include "board/historia.h"

namespace tarsel {

std::string TekstRuchu(const Ruch& r) {
  return std::to_string(r.typ) + "(" + std::to_string(r.x) + "," + std::to_string(r.y) + ")" +
         r.stare + "/" + r.nowe;
}

void Historia::ZapiszRuch(int typ, int x, int y, const std::string& stare, const std::string& nowe) {
  // A move made after undos drops the redo tail: with 5 entries and the cursor at 3, entries 3 and
  // 4 go.
  if (wpisy_.size() > pozycja_) wpisy_.resize(pozycja_);
  // At Limit entries the oldest goes and the cursor follows it.
  if (wpisy_.size() > Limit - 1) {
    wpisy_.pop_front();
    --pozycja_;
  }
  if (stare != nowe) {
    wpisy_.push_back(Ruch{typ, x, y, stare, nowe});
    ++pozycja_;
  }
}

void Historia::Zastosuj(Model& m, const Ruch& r, const std::string& wartosc) {
  if (r.typ == RuchCyfry)
    m.Plansza[r.x][r.y] = wartosc.empty() ? 0 : std::stoi(wartosc);
  else
    m.Notatki[r.x][r.y] = wartosc;
}

KrokHistorii Historia::CofnijRuch(Model& m) {
  if (pozycja_ == 0) return {};
  const Ruch& r = wpisy_[pozycja_ - 1];
  Zastosuj(m, r, r.stare);
  --pozycja_;
  return {pozycja_ != 0, true, {r.x, r.y}};
}

KrokHistorii Historia::PowtorzRuch(Model& m) {
  if (pozycja_ == wpisy_.size()) return {};
  const Ruch& r = wpisy_[pozycja_];
  Zastosuj(m, r, r.nowe);
  ++pozycja_;
  return {pozycja_ < wpisy_.size(), true, {r.x, r.y}};
}

void Historia::WyczyscHistorie() {
  wpisy_.clear();
  pozycja_ = 0;
}

}  // namespace tarsel
