/*
 * Finds fish for each digit: n base lines of one direction whose open cells for the digit all lie
 * inside n or fewer cover lines of the other direction, so the digit leaves the rest of those
 * cover lines. Ryba runs one Szukanie per digit and direction. Szukaj gathers the usable base
 * lines, Bazy picks n disjoint ones, and Pokrycia chooses covers for their cells before removing
 * the digit and reporting through Zglos. A listener's false sets koniec_, which unwinds both
 * recursions and makes Ryba return at once.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "techniki/techniki.h"

namespace tarsel {

namespace {

// A line kept as a possible base: only lines with two to n open cells for the digit get here.
struct Baza {
  int dom;
  ZbiorPol miejsca;       // the digit's open cells in this line
  std::uint64_t pewne;    // cover lines it needs for sure: of cells in one cover line only
};

class Szukanie {
 public:
  Szukanie(const Uklad& u, Stan& s, int d, int kierunek, int n, Sluchacz* sl)
      : u_(u), s_(s), d_(d), kier_(kierunek), n_(n), sl_(sl), miejsca_(MiejscaCyfry(s, d)) {}

  bool Szukaj() {
    const int poprzeczny = 1 - kier_;
    for (int h : u_.linie[kier_]) {
      const ZbiorPol w = miejsca_ & u_.g.polaDomu[h];
      const int ile = IleDo(w, n_);
      if (ile < 2 || ile > n_) continue;
      std::uint64_t pewne = 0;
      Kazde(w, [&](int c) {
        // A cell lying in a single cross line can be covered by nothing else, so that line must be
        // among the covers.
        if (u_.linieKomorki[poprzeczny][c].size() == 1) pewne |= Bit(u_.linieKomorki[poprzeczny][c][0]);
      });
      bazy_.push_back({h, w, pewne});
    }
    Bazy(0, 0, ZbiorPol{}, ZbiorPol{}, 0);
    return zmiana_;
  }

  // The listener asked to stop.
  bool Koniec() const { return koniec_; }

 private:
  // Bit of a cover line; lines past 64 share the last bit, which only
  // weakens the pruning.
  std::uint64_t Bit(int dom) const { return 1ull << std::min(u_.indeksLinii[dom], 63); }

  void Bazy(std::size_t od, int ile, const ZbiorPol& pola, const ZbiorPol& cyfry, std::uint64_t pewne) {
    // More than n certain cover lines means these bases cannot fit in n covers, so the branch ends
    // early. E.g. for n = 2, rows with the digit in columns 3, 7 and in columns 3, 5 need columns
    // 3, 5 and 7, and 3 > 2.
    if (__builtin_popcountll(pewne) > n_ || koniec_) return;
    if (ile == n_) {
      Pokrycia(pola, cyfry, ZbiorPol{}, ZbiorPol{}, 0);
      return;
    }
    for (std::size_t i = od; i < bazy_.size(); ++i) {
      const ZbiorPol& dom = u_.g.polaDomu[bazy_[i].dom];
      // Base lines must not share cells, or one cell would count for two bases.
      if ((dom & pola).any()) continue;
      wybraneBazy_[ile] = bazy_[i].dom;
      Bazy(i + 1, ile + 1, pola | dom, cyfry | bazy_[i].miejsca, pewne | bazy_[i].pewne);
    }
  }

  // Disjoint cover lines, one at a time for the first base cell not yet covered.
  void Pokrycia(const ZbiorPol& bazy, const ZbiorPol& cyfry, const ZbiorPol& pokryte, const ZbiorPol& pokrycia,
                int ile) {
    if (koniec_) return;
    const ZbiorPol reszta = cyfry & ~pokryte;
    if (reszta.none()) {
      // Every base cell is covered, so each base line places the digit inside the covers and the
      // cover cells outside the bases lose it. The covers may number fewer than n.
      const bool tu = UsunCyfre(s_, pokrycia & ~bazy, d_);
      zmiana_ |= tu;
      if (tu && sl_) Zglos(cyfry, ile);
      return;
    }
    // n covers are used and a base cell is still outside them, so this choice fails.
    if (ile == n_) return;
    // Branching on the first uncovered cell is enough: some cover must hold it, and the other
    // cells of the chosen line come covered with it.
    const int c = static_cast<int>(reszta._Find_first());
    for (int h : u_.linieKomorki[1 - kier_][c]) {
      const ZbiorPol& dom = u_.g.polaDomu[h];
      // Cover lines must be disjoint as well.
      if ((dom & pokrycia).any()) continue;
      wybranePokrycia_[ile] = h;
      Pokrycia(bazy, cyfry, pokryte | (dom & cyfry), pokrycia | dom, ile + 1);
    }
  }

  void Zglos(const ZbiorPol& cyfry, int pokryc) {
    const Technika t = n_ == 2 ? Technika::XWing : n_ == 3 ? Technika::Swordfish : Technika::Jellyfish;
    Wzor w{t, 0, static_cast<Cyfry>(1u << d_), PolaZbioru(cyfry), {}, {}, {}};
    w.domy.assign(wybraneBazy_.begin(), wybraneBazy_.begin() + n_);
    w.domy2.assign(wybranePokrycia_.begin(), wybranePokrycia_.begin() + pokryc);
    koniec_ = !sl_->Znaleziono(w);
  }

  const Uklad& u_;
  Stan& s_;
  const int d_, kier_, n_;
  Sluchacz* const sl_;
  const ZbiorPol miejsca_;
  std::vector<Baza> bazy_;
  std::array<int, 4> wybraneBazy_{}, wybranePokrycia_{};
  bool zmiana_ = false;
  bool koniec_ = false;
};

}  // namespace

bool Ryba(const Uklad& u, Stan& s, int n, Sluchacz* sl) {
  bool zmiana = false;
  for (int d = 1; d <= 9; ++d)
    for (int kierunek = 0; kierunek < 2; ++kierunek) {
      Szukanie szukanie(u, s, d, kierunek, n, sl);
      zmiana |= szukanie.Szukaj();
      // koniec_ is set only after an instance removed a candidate, so true is the right result.
      if (szukanie.Koniec()) return true;
    }
  return zmiana;
}

}  // namespace tarsel
