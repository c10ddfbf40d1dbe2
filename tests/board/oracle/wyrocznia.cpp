/*
 * Solves a board with text-based state. Kwadrat codes mark the live cells, and two cells in a line
 * are linked when their codes share a decimal digit. Strefa and StrefaDod form regions by the same
 * digit-sharing test, within equal Kwadrat codes. LiczKandydatow fills Zajete from Rozwiazanie
 * through SkanujSasiadow, then derives Kandydaci and the status. KrokLogiczny tries a naked
 * single, a hidden single in a block and a hidden single in a line. Szukaj alternates Propaguj and
 * Zgadnij, with Sciezka as a stack of placements split by markers, and stops through Przerwij.
 */
#include "oracle/wyrocznia.h"

#include <algorithm>

namespace tarsel {

namespace {

constexpr int RozmiarWyroczni = Wyrocznia::N;
// A marker is pushed before each guess. JestZnacznikiem recognises it only by the leading '-',
// while placement entries start with a digit.
const std::string Znacznik = "---try---";

// Codes as sets of decimal digits, least significant first.
bool Dziela(int a, int b) {
  for (int ra = a; ra != 0; ra /= 10)
    for (int rb = b; rb != 0; rb /= 10)
      if (ra % 10 == rb % 10) return true;
  return false;
}

// Whether d is one of the decimal digits of n (0 has none).
bool CyfraLiczby(int n, int d) {
  for (int r = n; r != 0; r /= 10)
    if (r % 10 == d) return true;
  return false;
}

std::string Cyfra(int d) { return std::to_string(d); }

// Zajete may repeat a digit; this only asks whether the digit is there.
bool Wystepuje(const std::string& tekst, int d) { return tekst.find(Cyfra(d)) != std::string::npos; }

int IleRazy(const std::string& tekst, int d) {
  return static_cast<int>(std::count(tekst.begin(), tekst.end(), Cyfra(d)[0]));
}

// Placement entries start with a digit from 1 to 9, so they never match.
bool JestZnacznikiem(const std::string& wpis) { return !wpis.empty() && wpis[0] == '-'; }

std::string Pozycja(int x, int y) {
  std::string t = "(";
  t += std::to_string(x);
  t += ",";
  t += std::to_string(y);
  t += ")";
  return t;
}

}  // namespace

void Wyrocznia::KopiujDoRozwiazania() { Rozwiazanie = Plansza; }

void Wyrocznia::KopiujDoPlanszy() { Plansza = Rozwiazanie; }

// Only the given cells survive in Rozwiazanie; the player's digits are cleared.
void Wyrocznia::ZostawStale() {
  for (int x = 0; x < RozmiarWyroczni; ++x)
    for (int y = 0; y < RozmiarWyroczni; ++y)
      if (Stale[x][y] == 0) Rozwiazanie[x][y] = 0;
}

// For each cell, SkanujSasiadow appends the digit of every other filled cell it sees through a
// line link or a region link. The digit is appended once per link, so Zajete can repeat digits. An
// equal digit marks the other cell in Konflikty; both cells of a clash are visited, so both end up
// marked. An empty cell never matches a filled one.
void Wyrocznia::SkanujSasiadow() {
  JestKonflikt = false;
  for (auto& kolumna : Konflikty) kolumna.fill(0);

  for (int x = 0; x < RozmiarWyroczni; ++x)
    for (int y = 0; y < RozmiarWyroczni; ++y) {
      // Zajete is rebuilt from scratch on every pass, so old digits never linger.
      Zajete[x][y] = "";
      for (int k = 0; k < RozmiarWyroczni; ++k)
        if (Rozwiazanie[x][k] != 0 && Dziela(Kwadrat[x][y], Kwadrat[x][k]) && k != y) {
          Zajete[x][y] += Cyfra(Rozwiazanie[x][k]);
          if (Rozwiazanie[x][k] == Rozwiazanie[x][y]) {
            Konflikty[x][k] = 1;
            JestKonflikt = true;
          }
        }
      for (int k = 0; k < RozmiarWyroczni; ++k)
        if (Rozwiazanie[k][y] != 0 && Dziela(Kwadrat[x][y], Kwadrat[k][y]) && k != x) {
          Zajete[x][y] += Cyfra(Rozwiazanie[k][y]);
          if (Rozwiazanie[k][y] == Rozwiazanie[x][y]) {
            Konflikty[k][y] = 1;
            JestKonflikt = true;
          }
        }
    }

  // Region pass over all pairs of cells. A region needs equal Kwadrat codes plus Strefa codes that
  // share a digit; StrefaDod adds a second region only where the cell's own StrefaDod is nonzero.
  for (int x = 0; x < RozmiarWyroczni; ++x)
    for (int y = 0; y < RozmiarWyroczni; ++y)
      for (int k = 0; k < RozmiarWyroczni; ++k)
        for (int l = 0; l < RozmiarWyroczni; ++l) {
          if ((k == x && l == y) || Rozwiazanie[k][l] == 0) continue;
          bool dopisana = false;
          if (Kwadrat[x][y] == Kwadrat[k][l] && Dziela(Strefa[x][y], Strefa[k][l])) {
            Zajete[x][y] += Cyfra(Rozwiazanie[k][l]);
            dopisana = true;
          }
          if (StrefaDod[x][y] != 0 && Kwadrat[x][y] == Kwadrat[k][l] && Dziela(StrefaDod[x][y], StrefaDod[k][l])) {
            Zajete[x][y] += Cyfra(Rozwiazanie[k][l]);
            dopisana = true;
          }
          // A clash seen through both region links is marked only once.
          if (dopisana && Rozwiazanie[k][l] == Rozwiazanie[x][y]) {
            Konflikty[k][l] = 1;
            JestKonflikt = true;
          }
        }
}

// Used on a cell with one candidate. Another linked cell in the same line with the same single
// candidate means the two cannot both be filled.
bool Wyrocznia::BlizniakWLinii(int x, int y) const {
  const std::string& ten = Kandydaci[x][y];
  for (int i = 0; i < RozmiarWyroczni; ++i)
    if (i != y && Dziela(Kwadrat[x][i], Kwadrat[x][y]) && Kandydaci[x][i] == ten) return true;
  for (int j = 0; j < RozmiarWyroczni; ++j)
    if (j != x && Dziela(Kwadrat[j][y], Kwadrat[x][y]) && Kandydaci[j][y] == ten) return true;
  return false;
}

// Counts the cells of the 3 x 3 block aligned at multiples of 3 that have the same candidate text,
// the cell itself included, so a result of 1 means the text is unique. For example, x 7 gives the
// block x 6..8.
int Wyrocznia::RowneWBloku(int x, int y) const {
  int rowne = 0;
  for (int i = 3 * (x / 3); i <= 3 * (x / 3) + 2; ++i)
    for (int j = 3 * (y / 3); j <= 3 * (y / 3) + 2; ++j)
      if (Kandydaci[i][j] == Kandydaci[x][y]) ++rowne;
  return rowne;
}

// LiczKandydatow gives a live empty cell the digits 1..9 that are not in Zajete, in ascending
// order. A cell with one candidate sets "unique", or sets "error" if it is repeated in a line or
// block. A live empty cell with no candidate sets "error". Later cells overwrite the status. With
// stopNaBledzie, the first error returns at once: the cells after it keep the previous Kandydaci
// and IleOtwartych is not updated.
void Wyrocznia::LiczKandydatow(bool stopNaBledzie) {
  StatusSzukania = "";
  SkanujSasiadow();
  int licznik = 0;
  for (int x = 0; x < RozmiarWyroczni; ++x)
    for (int y = 0; y < RozmiarWyroczni; ++y) {
      Kandydaci[x][y] = "";
      BezKandydatow[x][y] = 0;
      if (Kwadrat[x][y] != 0 && Rozwiazanie[x][y] == 0)
        for (int d = 1; d <= 9; ++d)
          if (!Wystepuje(Zajete[x][y], d)) Kandydaci[x][y] += Cyfra(d);
      // Dead cells also count here, because their candidates stay empty and their Rozwiazanie is
      // 0.
      if (Kandydaci[x][y].empty() && Rozwiazanie[x][y] == 0) BezKandydatow[x][y] = 1;
      if (Kandydaci[x][y].size() == 1) {
        if (!BlizniakWLinii(x, y) && RowneWBloku(x, y) < 2) {
          StatusSzukania = "unique";
          ZnalezionaCyfra = Kandydaci[x][y];
          ZnalezionyX = x;
          ZnalezionyY = y;
        } else {
          StatusSzukania = "error";
          if (stopNaBledzie) return;
        }
      } else if (Kwadrat[x][y] != 0 && Rozwiazanie[x][y] == 0 && Kandydaci[x][y].empty()) {
        StatusSzukania = "error";
        if (stopNaBledzie) return;
      }
      // A cell with at least one candidate is open, and IleOtwartych counts these.
      if (!Kandydaci[x][y].empty()) ++licznik;
    }
  IleOtwartych = licznik;
}

// Hints start from the player's board, and errors do not stop the count.
void Wyrocznia::OdswiezPodpowiedzi() {
  KopiujDoRozwiazania();
  LiczKandydatow(false);
}

// Takes the first cell with one candidate, scanning by x and then by y. The status is reset for
// each cell, so it ends as "" when no such cell exists.
void Wyrocznia::PojedynczyKandydat() {
  for (int x = 0; x < RozmiarWyroczni; ++x)
    for (int y = 0; y < RozmiarWyroczni; ++y) {
      StatusSzukania = "";
      if (Kandydaci[x][y].size() == 1) {
        StatusSzukania = "unique";
        ZnalezionaCyfra = Kandydaci[x][y];
        ZnalezionyX = x;
        ZnalezionyY = y;
        return;
      }
    }
}

// Scans the 3 x 3 blocks at multiples of 3 and skips any block whose corner Strefa is 0. A digit
// that appears exactly once among the block's candidates is placed in the cell that holds it. The
// status ends as "" when nothing is found.
void Wyrocznia::UkrytyWBloku() {
  for (int x0 = 0; x0 <= 18; x0 += 3)
    for (int y0 = 0; y0 <= 18; y0 += 3) {
      if (Strefa[x0][y0] == 0) continue;
      std::string razem;
      for (int x = x0; x <= x0 + 2; ++x)
        for (int y = y0; y <= y0 + 2; ++y) razem += Kandydaci[x][y];
      for (int d = 1; d <= 9; ++d) {
        StatusSzukania = "";
        // A candidate text holds each digit at most once, so a count of 1 across the block pins
        // the digit to one cell.
        if (IleRazy(razem, d) != 1) continue;
        for (int x = x0; x <= x0 + 2; ++x)
          for (int y = y0; y <= y0 + 2; ++y)
            if (IleRazy(Kandydaci[x][y], d) == 1) {
              StatusSzukania = "unique";
              ZnalezionaCyfra = Cyfra(d);
              ZnalezionyX = x;
              ZnalezionyY = y;
              return;
            }
      }
    }
}

// Scans the columns first, then the rows. Each new digit g met in the codes along a line makes one
// group: the cells whose code contains g. zrobione collects the groups already done as decimal
// digits. Example: codes 1, 12, 2 along a line give g 1, then g 2 (the '1' of 12 is done), and the
// code 2 is then skipped.
void Wyrocznia::UkrytyWLinii() {
  // kolumny: true for the columns x = 0..20, false for the rows y = 0..20
  for (bool kolumny : {true, false})
    for (int linia = 0; linia < RozmiarWyroczni; ++linia) {
      auto kwadrat = [&](int i) { return kolumny ? Kwadrat[linia][i] : Kwadrat[i][linia]; };
      auto kandydaci = [&](int i) { return kolumny ? Kandydaci[linia][i] : Kandydaci[i][linia]; };
      int zrobione = 0;
      for (int j = 0; j < RozmiarWyroczni; ++j) {
        if (kwadrat(j) == 0) continue;
        // The most significant digit of the code that is not yet a digit of zrobione.
        const std::string cyfryKodu = std::to_string(kwadrat(j));
        int g = -1;
        for (char c : cyfryKodu)
          if (!CyfraLiczby(zrobione, c - '0')) {
            g = c - '0';
            break;
          }
        if (g < 0) continue;
        std::string tekst;
        for (int i = 0; i < RozmiarWyroczni; ++i)
          if (Dziela(kwadrat(i), g)) tekst += kandydaci(i);
        for (int d = 1; d <= 9; ++d) {
          StatusSzukania = "";
          if (IleRazy(tekst, d) != 1) continue;
          for (int i = 0; i < RozmiarWyroczni; ++i)
            if (Dziela(kwadrat(i), g) && IleRazy(kandydaci(i), d) == 1) {
              StatusSzukania = "unique";
              ZnalezionaCyfra = Cyfra(d);
              ZnalezionyX = kolumny ? linia : i;
              ZnalezionyY = kolumny ? i : linia;
              return;
            }
        }
        // Appends g as the next decimal digit; for example, zrobione 1 and g 2 give 12.
        zrobione = zrobione * 10 + g;
      }
    }
}

void Wyrocznia::Wstaw() {
  // The trail entry is the digit followed by its position, as in "7(3,4)".
  Sciezka.push_back(ZnalezionaCyfra + Pozycja(ZnalezionyX, ZnalezionyY));
  Rozwiazanie[ZnalezionyX][ZnalezionyY] = std::stoi(ZnalezionaCyfra);
}

// Each technique is preceded by a fresh candidate count, because a placement changes the
// candidates. Each technique places at most one digit, and kind 6 skips the block technique. An
// error in a count ends the step and returns whether anything was placed so far.
bool Wyrocznia::KrokLogiczny() {
  bool postep = false;
  StatusSzukania = "";
  LiczKandydatow(true);
  if (StatusSzukania == "error") return false;
  PojedynczyKandydat();
  if (StatusSzukania == "unique") {
    Wstaw();
    postep = true;
  }
  if (Rodzaj != 6) {
    LiczKandydatow(true);
    if (StatusSzukania == "error") return postep;
    UkrytyWBloku();
    if (StatusSzukania == "unique") {
      Wstaw();
      postep = true;
    }
  }
  LiczKandydatow(true);
  if (StatusSzukania == "error") return postep;
  UkrytyWLinii();
  if (StatusSzukania == "unique") {
    Wstaw();
    return true;
  }
  return postep;
}

bool Wyrocznia::OstatniJestZnacznikiem() const { return !Sciezka.empty() && JestZnacznikiem(Sciezka.back()); }

// Does nothing on an empty trail or a trail whose top is a marker, so the first round after
// PrzygotujSzukanie guesses first. The loop goes on only while the line technique placed a digit.
// A step whose last technique finds nothing leaves the status empty and stops the loop, even after
// earlier placements.
void Wyrocznia::Propaguj() {
  if (Sciezka.empty() || JestZnacznikiem(Sciezka.back())) return;
  while (true) {
    const bool postep = KrokLogiczny();
    if (!(postep && StatusSzukania == "unique")) break;
  }
}

// Picks the first cell, by x and then by y, with the fewest candidates; the strict < keeps the
// earliest cell on a tie. When no cell has candidates, Min* keep their old values.
void Wyrocznia::NajmniejKandydatow() {
  std::size_t prog = 10;
  for (int x = 0; x < RozmiarWyroczni; ++x)
    for (int y = 0; y < RozmiarWyroczni; ++y)
      if (!Kandydaci[x][y].empty() && Kandydaci[x][y].size() < prog) {
        MinKandydaci = Kandydaci[x][y];
        MinX = x;
        MinY = y;
        prog = Kandydaci[x][y].size();
      }
}

// With a marker on top, Zgadnij tries the next candidate after the digit of the entry just
// removed, and the cell is chosen again from the unwound position. Example: MinKandydaci "247" and
// OstatniZdjety "4(3,5) 247" give nastepna 3, so "7" is tried. After "7", nastepna 4 exceeds the 3
// candidates, so the marker goes and the search backs up further; if the trail is then empty, the
// search stops.
void Wyrocznia::Zgadnij() {
  StatusSzukania = "";
  LiczKandydatow(true);
  if (StatusSzukania == "error") return;
  NajmniejKandydatow();
  if (OstatniJestZnacznikiem()) {
    const std::string c = OstatniZdjety.substr(0, 1);
    const std::size_t gdzie = c.empty() ? std::string::npos : MinKandydaci.find(c);
    // When the removed digit is not among the candidates, nastepna is 1 and the first candidate is
    // tried.
    const std::size_t nastepna = (gdzie == std::string::npos ? 0 : gdzie + 1) + 1;
    if (nastepna > MinKandydaci.size()) {
      Sciezka.pop_back();
      if (Sciezka.empty()) Przerwij = true;
      OstatniZdjety = "";
      WrocDoProby();
    } else {
      IleCofniec = 0;
      const std::string d = MinKandydaci.substr(nastepna - 1, 1);
      // A guess entry holds the digit, the position, a space and all the candidates, as in "4(3,5)
      // 247", so the next try can be found later.
      Sciezka.push_back(d + Pozycja(MinX, MinY) + " " + MinKandydaci);
      Rozwiazanie[MinX][MinY] = std::stoi(d);
    }
  } else {
    IleCofniec = 0;
    const std::string d = MinKandydaci.substr(0, 1);
    Sciezka.push_back(Znacznik);
    Sciezka.push_back(d + Pozycja(MinX, MinY) + " " + MinKandydaci);
    Rozwiazanie[MinX][MinY] = std::stoi(d);
  }
}

// Counts the backtracks since the last guess, which Zgadnij resets to 0; the fifth one stops the
// search. Then removes the entries above the topmost marker and leaves the marker itself in place.
void Wyrocznia::WrocDoProby() {
  IleCofniec = IleCofniec + 1;
  if (IleCofniec == 5) Przerwij = true;
  if (Sciezka.empty()) return;
  while (!OstatniJestZnacznikiem() && !Sciezka.empty()) ZdejmijWpis();
}

// Reads x and y from the text between the first '(', ',' and ')', so the candidate suffix is
// ignored. Example: "7(12,3) 47" clears cell (12,3).
void Wyrocznia::ZdejmijWpis() {
  StatusSzukania = "";
  if (Sciezka.empty() || JestZnacznikiem(Sciezka.back())) return;
  OstatniZdjety = Sciezka.back();
  const std::size_t nawias = OstatniZdjety.find('(');
  const std::size_t przecinek = OstatniZdjety.find(',');
  const std::size_t zamkniecie = OstatniZdjety.find(')');
  const int x = std::stoi(OstatniZdjety.substr(nawias + 1, przecinek - nawias - 1));
  const int y = std::stoi(OstatniZdjety.substr(przecinek + 1, zamkniecie - przecinek - 1));
  Rozwiazanie[x][y] = 0;
  Sciezka.pop_back();
}

// Starts with an empty trail and cleared flags, then counts candidates from Rozwiazanie.
// IleNaStarcie keeps the open count it finds.
void Wyrocznia::PrzygotujSzukanie() {
  Sciezka.clear();
  IleCofniec = 0;
  Przerwij = false;
  StatusSzukania = "";
  LiczKandydatow(true);
  IleNaStarcie = IleOtwartych;
}

// Does nothing when nothing was open at the start. Each round unwinds after an error, propagates,
// then guesses while cells are still open and there is no error. The 300th round stops the search;
// Iteracje records how many rounds ran.
void Wyrocznia::Szukaj() {
  Iteracje = 0;
  if (!(IleNaStarcie > 0)) return;
  int i = 0;
  while (!Przerwij && IleOtwartych > 0) {
    if (StatusSzukania == "error") WrocDoProby();
    Propaguj();
    if (StatusSzukania != "error" && IleOtwartych > 0) Zgadnij();
    i = i + 1;
    if (i == 300) Przerwij = true;
  }
  Iteracje = i;
}

void Wyrocznia::RozwiazZPlanszy() {
  KopiujDoRozwiazania();
  LiczKandydatow(false);
  // A clash on the player's board stops the work before any search, with Przerwij set.
  Przerwij = JestKonflikt;
  if (JestKonflikt) return;
  KopiujDoRozwiazania();
  PrzygotujSzukanie();
  Szukaj();
  // Amendment kept by the game: a position whose every empty cell lacks
  // candidates starts no search (the last complete pass counted no open
  // cell), yet it is not solved. Any live cell left empty means unsolvable.
  for (int x = 0; x < RozmiarWyroczni; ++x)
    for (int y = 0; y < RozmiarWyroczni; ++y)
      if (Kwadrat[x][y] != 0 && Rozwiazanie[x][y] == 0) Przerwij = true;
}

// Solves from the given cells only, then copies the result into Plansza, whether the search
// finished or not.
void Wyrocznia::RozwiazOdStalych() {
  KopiujDoRozwiazania();
  ZostawStale();
  PrzygotujSzukanie();
  Szukaj();
  KopiujDoPlanszy();
}

// Returns 0 while any live cell of Plansza is empty. Otherwise it returns 1 on a clash and 2 with
// none. SkanujSasiadow runs before any early stop in LiczKandydatow, so JestKonflikt is always
// complete here.
int Wyrocznia::SprawdzKoniec() {
  for (int x = 0; x < RozmiarWyroczni; ++x)
    for (int y = 0; y < RozmiarWyroczni; ++y)
      if (Kwadrat[x][y] != 0 && Plansza[x][y] == 0) return 0;
  KopiujDoRozwiazania();
  LiczKandydatow(true);
  return JestKonflikt ? 1 : 2;
}

}  // namespace tarsel
