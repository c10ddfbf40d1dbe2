/*
 * Solves on the Rozwiazanie layer, into which the entry points first copy Plansza. SkanujSasiadow
 * folds each group of struktura_ into the digits held once and twice, which gives each cell its
 * peer digits and conflict flag. LiczKandydatow turns these into candidates and reports a single
 * or a contradiction through StatusSzukania. KrokLogiczny places naked singles, hidden singles in
 * a 3x3 block and hidden singles in a line. Szukaj alternates Propaguj and Zgadnij and logs every
 * placement and guess in Sciezka, where a Znacznik opens each guess level; on a contradiction it
 * backtracks to the last marker, and round and backtrack limits set Przerwij.
 */
#include "board/solver.h"

#include <array>
#include <bit>

#include "board/kody.h"
#include "board/rodzaje.h"

namespace tarsel {

namespace {

// The k-th smallest digit of a set, k counted from 1; 0 when there is none.
int CyfraNaPozycji(ZbiorCyfr zbior, int k) {
  // Only set digits decrement k: {2,5,7} with k 2 returns 5.
  for (int d = 1; d <= 9; ++d)
    if ((zbior & Bit(d)) && --k == 0) return d;
  return 0;
}

// 1-based position of a digit in the ascending digits of a set, 0 if absent.
int PozycjaCyfry(ZbiorCyfr zbior, int cyfra) {
  if (cyfra < 1 || cyfra > 9 || !(zbior & Bit(cyfra))) return 0;
  // Counts the set's digits below cyfra: {2,5,7} and 5 leave {2}, so the position is 2.
  return LiczbaCyfr(static_cast<ZbiorCyfr>(zbior & (Bit(cyfra) - 1))) + 1;
}

// Decimal digits of a code, most significant first.
int CyfryOdNajstarszej(int kod, int (&cyfry)[10]) {
  long long r = kod < 0 ? -static_cast<long long>(kod) : kod;
  int tmp[10];
  int n = 0;
  while (r != 0 && n < 10) {
    tmp[n++] = static_cast<int>(r % 10);
    r /= 10;
  }
  // 123 is collected as 3,2,1 and returned as 1,2,3.
  for (int i = 0; i < n; ++i) cyfry[i] = tmp[n - 1 - i];
  return n;
}

}  // namespace

std::string TekstWpisu(const WpisSciezki& w) {
  if (w.typ == WpisSciezki::Typ::Znacznik) return "---try---";
  std::string t = std::to_string(w.cyfra) + "(" + std::to_string(w.x) + "," + std::to_string(w.y) + ")";
  if (w.typ == WpisSciezki::Typ::Proba) {
    t += ' ';
    t += TekstZbioru(w.kandydaci);
  }
  return t;
}

void Solver::Znaleziono(int cyfra, int x, int y) {
  // Overwrites any earlier find, so a pass that meets several singles reports the last one in
  // board order.
  StatusSzukania = Status::Unique;
  ZnalezionaCyfra = cyfra;
  ZnalezionyX = x;
  ZnalezionyY = y;
}

void Solver::SkanujSasiadow() {
  struktura_.Aktualizuj(m_);
  std::array<ZbiorCyfr, Bok * Bok> cyfra;  // the digit of every cell, as a set
  for (int x = 0, p = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y, ++p) cyfra[p] = m_.Rozwiazanie[x][y] != 0 ? Bit(m_.Rozwiazanie[x][y]) : 0;

  // Per group: the digits held once or more in the low half, twice or more
  // in the high half.
  const int grup = struktura_.LiczbaGrup();
  widziane_.resize(grup);
  for (int g = 0; g < grup; ++g) {
    std::uint32_t raz = 0;
    std::uint32_t dwaRazy = 0;
    for (auto c = struktura_.CzlonkowiePoczatek(g); c != struktura_.CzlonkowieKoniec(g); ++c) {
      // A digit already in raz goes to dwaRazy: the digits 3, 5, 3 give raz {3,5} and dwaRazy {3}.
      dwaRazy |= raz & cyfra[*c];
      raz |= cyfra[*c];
    }
    widziane_[g] = raz | dwaRazy << 16;
  }

  JestKonflikt = false;
  for (int x = 0, p = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y, ++p) {
      std::uint32_t raz = 0;
      std::uint32_t dwaRazy = 0;
      for (auto g = struktura_.GrupyPoczatek(p); g != struktura_.GrupyKoniec(p); ++g) {
        raz |= widziane_[*g];
        dwaRazy |= widziane_[*g] >> 16;
      }
      // A peer's digit, or the cell's own digit held by a peer as well.
      m_.Zajete[x][y] = static_cast<ZbiorCyfr>((raz & 0xFFFFu & ~cyfra[p]) | dwaRazy);
      const bool konflikt = (dwaRazy & cyfra[p]) != 0;
      m_.Konflikty[x][y] = konflikt ? 1 : 0;
      JestKonflikt |= konflikt;
    }
}

bool Solver::BlizniakWLinii(int x, int y, ZbiorCyfr k) const {
  // k is one digit here, so a line neighbour with the same sole candidate needs the same digit.
  for (auto p : struktura_.SasiedziWLinii(Struktura::Indeks(x, y)))
    if (m_.Kandydaci[p / Bok][p % Bok] == k) return true;
  return false;
}

bool Solver::BlizniakWBloku(int x, int y, ZbiorCyfr k) const {
  // x 7 gives block column 6. The cell counts itself, so 2 means one more cell.
  const int bx = x / 3 * 3;
  const int by = y / 3 * 3;
  int rowne = 0;
  for (int i = bx; i < bx + 3; ++i)
    for (int j = by; j < by + 3; ++j)
      if (m_.Kandydaci[i][j] == k) ++rowne;
  return rowne >= 2;
}

void Solver::LiczKandydatow(bool stopNaBledzie) {
  StatusSzukania = Status::Pusty;
  SkanujSasiadow();
  int ile = 0;
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) {
      const bool pusta = m_.Rozwiazanie[x][y] == 0;
      const bool zywa = m_.Zywe(x, y);
      ZbiorCyfr k = 0;
      if (zywa && pusta) k = static_cast<ZbiorCyfr>(WszystkieCyfry & ~m_.Zajete[x][y]);
      m_.Kandydaci[x][y] = k;
      // Set on every cell with Rozwiazanie 0 and no candidates, dead cells included.
      m_.BezKandydatow[x][y] = (k == 0 && pusta) ? 1 : 0;
      if (LiczbaCyfr(k) == 1) {
        // Two cells in one line or block with the same sole candidate would need one digit, which
        // is a contradiction.
        if (!BlizniakWLinii(x, y, k) && !BlizniakWBloku(x, y, k)) {
          // The bit index of a one-digit set is the digit: {7} is bit 7.
          Znaleziono(std::countr_zero(static_cast<unsigned>(k)), x, y);
        } else {
          StatusSzukania = Status::Error;
          // Stopping here leaves Kandydaci after this cell, and IleOtwartych, as the previous pass
          // set them.
          if (stopNaBledzie) return;
        }
      } else if (zywa && pusta && k == 0) {
        StatusSzukania = Status::Error;
        if (stopNaBledzie) return;
      }
      if (k != 0) ++ile;
    }
  IleOtwartych = ile;
}

void Solver::OdswiezPodpowiedzi() {
  KopiujDoRozwiazania(m_);
  LiczKandydatow(false);
}

void Solver::PojedynczyKandydat() {
  StatusSzukania = Status::Pusty;
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) {
      const ZbiorCyfr k = m_.Kandydaci[x][y];
      if (LiczbaCyfr(k) == 1) {
        Znaleziono(std::countr_zero(static_cast<unsigned>(k)), x, y);
        return;
      }
    }
}

void Solver::UkrytyWBloku() {
  // Block corners step by 3 over the 21 columns and rows; a block whose corner has Strefa 0 is
  // skipped.
  for (int x0 = 0; x0 < Bok; x0 += 3)
    for (int y0 = 0; y0 < Bok; y0 += 3) {
      if (m_.Strefa[x0][y0] == 0) continue;
      StatusSzukania = Status::Pusty;
      ZbiorCyfr raz = 0, wiecej = 0;
      for (int x = x0; x < x0 + 3; ++x)
        for (int y = y0; y < y0 + 3; ++y) {
          // Same fold as in SkanujSasiadow: jedyne holds the digits that are a candidate in
          // exactly one cell of the block.
          wiecej |= raz & m_.Kandydaci[x][y];
          raz |= m_.Kandydaci[x][y];
        }
      const ZbiorCyfr jedyne = static_cast<ZbiorCyfr>(raz & ~wiecej);
      if (jedyne == 0) continue;
      const int d = std::countr_zero(static_cast<unsigned>(jedyne));
      for (int x = x0; x < x0 + 3; ++x)
        for (int y = y0; y < y0 + 3; ++y)
          if (m_.Kandydaci[x][y] & Bit(d)) {
            Znaleziono(d, x, y);
            return;
          }
    }
}

bool Solver::UkrytyWLinii(bool kolumna, int linia) {
  auto pole = [&](int i) { return kolumna ? Struktura::Indeks(linia, i) : Struktura::Indeks(i, linia); };
  auto kand = [&](int i) { return kolumna ? m_.Kandydaci[linia][i] : m_.Kandydaci[i][linia]; };
  // The grids already handled in this line, as a set of digits: the digits
  // of the number that appends each handled grid's digit.
  std::uint16_t zrobione = 0;
  for (int j = 0; j < Bok; ++j) {
    if ((struktura_.CyfryKwadratu(pole(j)) & ~zrobione) == 0) continue;  // dead, or all its grids done
    int cyfry[10];
    // Takes the first grid digit not yet handled, read from the most significant: Kwadrat 12 with
    // grid 1 done gives g 2.
    const int n = CyfryOdNajstarszej(kolumna ? m_.Kwadrat[linia][j] : m_.Kwadrat[j][linia], cyfry);
    int g = 0;
    for (int i = 0; i < n; ++i)
      if (!(zrobione & (1u << cyfry[i]))) {
        g = cyfry[i];
        break;
      }
    // A grid digit 0 is a code without digits: it shares with nothing.
    const std::uint16_t grupa = CyfryKodu(g);
    StatusSzukania = Status::Pusty;
    ZbiorCyfr raz = 0, wiecej = 0;
    // The hidden single is sought only among the cells of this line whose grid digits include g.
    for (int i = 0; i < Bok; ++i)
      if (struktura_.CyfryKwadratu(pole(i)) & grupa) {
        wiecej |= raz & kand(i);
        raz |= kand(i);
      }
    const ZbiorCyfr jedyne = static_cast<ZbiorCyfr>(raz & ~wiecej);
    if (jedyne != 0) {
      const int d = std::countr_zero(static_cast<unsigned>(jedyne));
      for (int i = 0; i < Bok; ++i)
        if ((struktura_.CyfryKwadratu(pole(i)) & grupa) && (kand(i) & Bit(d))) {
          Znaleziono(d, kolumna ? linia : i, kolumna ? i : linia);
          return true;
        }
    }
    // Marking g as handled means each grid digit is scanned at most once per line.
    zrobione = static_cast<std::uint16_t>(zrobione | (1u << g));
  }
  return false;
}

void Solver::UkrytyWLinii() {
  struktura_.Aktualizuj(m_);
  for (int x = 0; x < Bok; ++x)
    if (UkrytyWLinii(true, x)) return;
  for (int y = 0; y < Bok; ++y)
    if (UkrytyWLinii(false, y)) return;
}

void Solver::Wstaw() {
  // Records the placement in the trail so that backtracking can clear it; uses the cell and digit
  // of the last Znaleziono.
  Sciezka.push_back({WpisSciezki::Typ::Wstawienie, ZnalezionaCyfra, ZnalezionyX, ZnalezionyY, 0});
  m_.Rozwiazanie[ZnalezionyX][ZnalezionyY] = ZnalezionaCyfra;
}

bool Solver::KrokLogiczny() {
  StatusSzukania = Status::Pusty;
  LiczKandydatow(true);
  if (StatusSzukania == Status::Error) return false;
  // Each technique works on a fresh candidate pass. A pass over a board
  // that nothing changed since the last complete one would find the same
  // again, with no single and no contradiction (or the technique before
  // would have placed): it runs only after a placement.
  bool postep = false;
  bool zmiana = false;
  PojedynczyKandydat();
  if (StatusSzukania == Status::Unique) {
    Wstaw();
    postep = zmiana = true;
  }
  if (Rodzaj != Gwiazda) {
    if (zmiana) {
      LiczKandydatow(true);
      // A contradiction after a placement still returns true and leaves Error for Szukaj to
      // backtrack on.
      if (StatusSzukania == Status::Error) return postep;
      zmiana = false;
    }
    UkrytyWBloku();
    if (StatusSzukania == Status::Unique) {
      Wstaw();
      postep = zmiana = true;
    }
  }
  if (zmiana) {
    LiczKandydatow(true);
    if (StatusSzukania == Status::Error) return postep;
  }
  UkrytyWLinii();
  if (StatusSzukania == Status::Unique) {
    Wstaw();
    return true;
  }
  return postep;
}

void Solver::Propaguj() {
  // With an empty trail, as in the first round of Szukaj, or just after a marker, nothing is
  // propagated.
  if (Sciezka.empty() || OstatniToZnacznik()) return;
  // When KrokLogiczny returns true without a line find, the line scan has left the status at
  // Pusty, so the loop ends even though a digit was placed.
  while (KrokLogiczny() && StatusSzukania == Status::Unique) {
  }
}

void Solver::NajmniejKandydatow() {
  // prog 10 exceeds any count, and the strict < keeps the first cell in board order with the
  // fewest candidates; with none, the Min fields keep their old values.
  int prog = 10;
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) {
      const ZbiorCyfr k = m_.Kandydaci[x][y];
      const int n = LiczbaCyfr(k);
      if (n > 0 && n < prog) {
        MinKandydaci = k;
        MinX = x;
        MinY = y;
        prog = n;
      }
    }
}

void Solver::Zgadnij() {
  StatusSzukania = Status::Pusty;
  LiczKandydatow(true);
  if (StatusSzukania == Status::Error) return;
  NajmniejKandydatow();
  // A trailing marker means this level's last guess was undone, so the next guess is the candidate
  // after the digit of OstatniZdjety: {3,5,8} after 5 gives 8, and after 8 the level is used up.
  if (OstatniToZnacznik()) {
    const int c = OstatniZdjety ? OstatniZdjety->cyfra : 0;
    const int nastepna = PozycjaCyfry(MinKandydaci, c) + 1;
    if (nastepna > LiczbaCyfr(MinKandydaci)) {
      Sciezka.pop_back();
      if (Sciezka.empty()) Przerwij = true;
      OstatniZdjety.reset();
      // WrocDoProby pops down to the previous marker. The last entry it pops is the guess Zgadnij
      // pushed right after that marker, so OstatniZdjety then names the digit to advance from.
      WrocDoProby();
    } else {
      IleCofniec = 0;
      const int d = CyfraNaPozycji(MinKandydaci, nastepna);
      Sciezka.push_back({WpisSciezki::Typ::Proba, d, MinX, MinY, MinKandydaci});
      m_.Rozwiazanie[MinX][MinY] = d;
    }
  } else {
    IleCofniec = 0;
    const int d = CyfraNaPozycji(MinKandydaci, 1);
    Sciezka.push_back({WpisSciezki::Typ::Znacznik, 0, 0, 0, 0});
    Sciezka.push_back({WpisSciezki::Typ::Proba, d, MinX, MinY, MinKandydaci});
    m_.Rozwiazanie[MinX][MinY] = d;
  }
}

void Solver::WrocDoProby() {
  if (++IleCofniec >= LimitCofniec) Przerwij = true;
  if (Sciezka.empty()) return;
  while (!Sciezka.empty() && !OstatniToZnacznik()) ZdejmijWpis();
}

void Solver::ZdejmijWpis() {
  StatusSzukania = Status::Pusty;
  if (Sciezka.empty() || OstatniToZnacznik()) return;
  OstatniZdjety = Sciezka.back();
  m_.Rozwiazanie[Sciezka.back().x][Sciezka.back().y] = 0;
  Sciezka.pop_back();
}

void Solver::PrzygotujSzukanie() {
  Sciezka.clear();
  IleCofniec = 0;
  Przerwij = false;
  StatusSzukania = Status::Pusty;
  LiczKandydatow(true);
  IleNaStarcie = IleOtwartych;
}

void Solver::Szukaj() {
  if (IleNaStarcie <= 0) return;
  int i = 0;
  while (!Przerwij && IleOtwartych > 0) {
    if (StatusSzukania == Status::Error) WrocDoProby();
    Propaguj();
    if (StatusSzukania != Status::Error && IleOtwartych > 0) Zgadnij();
    if (++i >= LimitIteracji) Przerwij = true;
  }
}

void Solver::RozwiazZPlanszy() {
  KopiujDoRozwiazania(m_);
  // A full pass without an early stop, so JestKonflikt covers the whole board; a board with
  // conflicts is not searched.
  LiczKandydatow(false);
  Przerwij = JestKonflikt;
  if (Przerwij) return;
  KopiujDoRozwiazania(m_);
  PrzygotujSzukanie();
  Szukaj();
  // A position whose every empty cell is already without candidates starts
  // no search at all; it is still unsolvable, not solved.
  if (!Przerwij)
    for (int x = 0; x < Bok && !Przerwij; ++x)
      for (int y = 0; y < Bok; ++y)
        if (m_.Zywe(x, y) && m_.Rozwiazanie[x][y] == 0) {
          Przerwij = true;
          break;
        }
}

void Solver::RozwiazOdStalych() {
  KopiujDoRozwiazania(m_);
  ZostawStale(m_);
  PrzygotujSzukanie();
  Szukaj();
  KopiujDoPlanszy(m_);
}

int Solver::SprawdzKoniec() {
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y)
      if (m_.Zywe(x, y) && m_.Plansza[x][y] == 0) return 0;
  KopiujDoRozwiazania(m_);
  // SkanujSasiadow, called inside this pass, sets JestKonflikt for every cell before the candidate
  // loop can stop early.
  LiczKandydatow(true);
  return JestKonflikt ? 1 : 2;
}

std::optional<Pole> Solver::WstawPodpowiedz(int x, int y, Historia& historia, GeneratorLosowy& los) {
  if (IleNaStarcie <= 0) return std::nullopt;
  int nowa = 0;
  if (x == -1 || y == -1) {
    if (Sciezka.empty()) return std::nullopt;
    // A drawn marker gives way to the next entry, its level's guess: the trail [marker, 3 at
    // (4,12), 7 at (0,5)] with a draw of 0 writes 3 at (4,12).
    std::size_t b = static_cast<std::size_t>(los.Losuj(static_cast<int>(Sciezka.size())));
    // A scripted draw outside 0..size-1 gives no hint; a negative one becomes a large size_t here.
    if (b >= Sciezka.size()) return std::nullopt;
    if (Sciezka[b].typ == WpisSciezki::Typ::Znacznik) ++b;
    if (b >= Sciezka.size()) return std::nullopt;
    x = Sciezka[b].x;
    y = Sciezka[b].y;
    nowa = Sciezka[b].cyfra;
  } else {
    if (x < 0 || x >= Bok || y < 0 || y >= Bok) return std::nullopt;
    nowa = m_.Rozwiazanie[x][y];
  }
  const int stara = m_.Plansza[x][y];
  m_.Plansza[x][y] = nowa;
  // Digits are stored as text, and an unchanged digit is not recorded.
  historia.ZapiszRuch(RuchCyfry, x, y, std::to_string(stara), std::to_string(nowa));
  return Pole{x, y};
}

}  // namespace tarsel
