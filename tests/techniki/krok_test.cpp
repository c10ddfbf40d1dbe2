// The next step on small STANDARD positions, one or more per technique: the
// technique, the pattern's cells and the effect the engine must find, and
// the sentence that says it.
#include "techniki/krok.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pozycja.h"
#include "techniki/zdania.h"

namespace tarsel {
namespace {

// A full picture row: nine '#' and the newline that Pozycja::Cyfra skips, since it reads character
// y * 10 + x. It keeps the digit in all nine cells of that row.
#define PELNY "#########\n"
// A picture whose row 1 is r and whose rows 2 to 9 are full, so the digit leaves only row 1 cells
// marked '.' in r. For example, RZAD1("....#....") leaves 4 in row 1 only at r1c5.
#define RZAD1(r) r "\n" PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY

// One fixture. A fresh Pozycja is set up, the first step the engine finds is checked against it,
// and either wstawione or usuniete is compared, never both.
struct PrzypadekKroku {
  const char* nazwa;
  // Takes candidates away from a Pozycja whose cells all start with all nine.
  void (*ustaw)(Pozycja&);
  Technika technika;
  std::vector<const char*> wzor;   // the pattern's cells, in order
  const char* wstawione;           // "r5c5=7", or nullptr when candidates go
  std::vector<std::pair<const char*, const char*>> usuniete;  // cell and the candidates it loses
};

// Builds the effect for row 1. Each character of kolumny ('1' to '9') picks column N, and every
// such cell loses the same digits. For example, Wiersz1("456789", "5") gives r1c4 to r1c9, each
// losing 5. kolumny must hold only '1' to '9', because '1' maps to index 0 of nazwy.
const std::vector<std::pair<const char*, const char*>> Wiersz1(const char* kolumny, const char* cyfry) {
  std::vector<std::pair<const char*, const char*>> w;
  // The pairs keep pointers to these literals. String literals last for the whole program, so the
  // pointers stay valid after return.
  static const char* nazwy[] = {"r1c1", "r1c2", "r1c3", "r1c4", "r1c5", "r1c6", "r1c7", "r1c8", "r1c9"};
  for (const char* k = kolumny; *k; ++k) w.push_back({nazwy[*k - '1'], cyfry});
  return w;
}

// The order matters: Zdania pairs with these cases by index, and ZdanieLiterami finds cases by
// nazwa.
const PrzypadekKroku Przypadki[] = {
    {"naked single", [](Pozycja& p) { p.Pole("r5c5", "7"); }, Technika::Pojedynczy, {"r5c5"}, "r5c5=7", {}},
    {"hidden single in row 1", [](Pozycja& p) { p.Cyfra(4, RZAD1("....#....")); }, Technika::Ukryty, {"r1c5"},
     "r1c5=4", {}},
    {"pointing: 5 of box 1 in row 1 only", [](Pozycja& p) {
       // Rows 2 and 3 lose 5 in columns 1 to 3, and row 1 loses it at c3. In box 1, 5 is then left
       // only at r1c1 and r1c2, both in row 1, so it leaves r1c4 to r1c9.
       p.Cyfra(5, "##.######\n...######\n...######\n" PELNY PELNY PELNY PELNY PELNY PELNY);
     },
     Technika::Zablokowani, {"r1c1", "r1c2"}, nullptr, Wiersz1("456789", "5")},
    {"naked pair", [](Pozycja& p) { p.Pole("r1c1", "12").Pole("r1c5", "12"); }, Technika::NagaPara,
     {"r1c1", "r1c5"}, nullptr, Wiersz1("2346789", "12")},
    {"hidden pair", [](Pozycja& p) { p.Cyfra(1, RZAD1("#...#....")).Cyfra(2, RZAD1("#...#....")); },
     Technika::UkrytaPara, {"r1c1", "r1c5"}, nullptr, Wiersz1("15", "3456789")},
    {"naked triple", [](Pozycja& p) { p.Pole("r1c1", "12").Pole("r1c5", "23").Pole("r1c9", "13"); },
     Technika::NagaTrojka, {"r1c1", "r1c5", "r1c9"}, nullptr, Wiersz1("234678", "123")},
    {"hidden triple", [](Pozycja& p) {
       // Row 1 keeps 1 at c1 and c5, 2 at c5 and c9, and 3 at c1 and c9. The three digits are
       // confined to three cells, so digits 4 to 9 leave them. Every other row is untouched.
       p.Cyfra(1, RZAD1("#...#....")).Cyfra(2, RZAD1("....#...#")).Cyfra(3, RZAD1("#.......#"));
     },
     Technika::UkrytaTrojka, {"r1c1", "r1c5", "r1c9"}, nullptr, Wiersz1("159", "456789")},
    {"naked quad", [](Pozycja& p) {
       // The candidates 12, 23, 34 and 14 make four cells holding four digits. No two or three of
       // these cells form a smaller naked set, since any three of them together hold all four
       // digits.
       p.Pole("r1c1", "12").Pole("r1c3", "23").Pole("r1c5", "34").Pole("r1c7", "14");
     },
     Technika::NagaCzworka, {"r1c1", "r1c3", "r1c5", "r1c7"}, nullptr, Wiersz1("24689", "1234")},
    {"hidden quad", [](Pozycja& p) {
       // In row 1, 1 stays at c1 and c4, 2 at c4 and c7, 3 at c5 and c7, and 4 at c1 and c5. Their
       // union is four cells, so 5 to 9 leave c1, c4, c5 and c7.
       p.Cyfra(1, RZAD1("#..#.....")).Cyfra(2, RZAD1("...#..#..")).Cyfra(3, RZAD1("....#.#.."));
       p.Cyfra(4, RZAD1("#...#...."));
     },
     Technika::UkrytaCzworka, {"r1c1", "r1c4", "r1c5", "r1c7"}, nullptr, Wiersz1("1457", "56789")},

    {"X-Wing on rows 2 and 6", [](Pozycja& p) {
       // Rows 2 and 6 keep 1 only in columns 3 and 7. The expected pattern is listed column by
       // column: 2 columns × 7 other rows gives 14 eliminations.
       p.Cyfra(1, PELNY "..#...#..\n" PELNY PELNY PELNY "..#...#..\n" PELNY PELNY PELNY);
     },
     Technika::XWing, {"r2c3", "r6c3", "r2c7", "r6c7"}, nullptr,
     {{"r1c3", "1"}, {"r3c3", "1"}, {"r4c3", "1"}, {"r5c3", "1"}, {"r7c3", "1"}, {"r8c3", "1"}, {"r9c3", "1"},
      {"r1c7", "1"}, {"r3c7", "1"}, {"r4c7", "1"}, {"r5c7", "1"}, {"r7c7", "1"}, {"r8c7", "1"}, {"r9c7", "1"}}},
    {"XY-Wing", [](Pozycja& p) { p.Pole("r1c1", "12").Pole("r1c5", "13").Pole("r5c1", "23"); }, Technika::XYWing,
     {"r1c1", "r5c1", "r1c5"}, nullptr, {{"r5c5", "3"}}},
    {"XYZ-Wing", [](Pozycja& p) { p.Pole("r1c1", "123").Pole("r1c2", "13").Pole("r4c1", "23"); },
     Technika::XYZWing, {"r1c1", "r4c1", "r1c2"}, nullptr, {{"r2c1", "3"}, {"r3c1", "3"}}},
    {"W-Wing over a strong link of 2 in row 9", [](Pozycja& p) {
       // Row 9 keeps 2 only at c1 and c9. r1c1 sees r9c1 through column 1, and r5c9 sees r9c9
       // through column 9. Cyfra runs before Pole, and Pole only removes candidates, so r1c1 ends
       // with exactly 12.
       p.Cyfra(2, PELNY PELNY PELNY PELNY PELNY PELNY PELNY PELNY "#.......#\n").Pole("r1c1", "12").Pole("r5c9", "12");
     },
     Technika::WWing, {"r1c1", "r5c9"}, nullptr, {{"r1c9", "1"}, {"r5c1", "1"}}},
    {"Swordfish on rows 1, 5, 9", [](Pozycja& p) {
       // Rows 1, 5 and 9 keep 1 at c1 and c5, c5 and c9, and c1 and c9. Every row covers two of
       // the three columns. 3 columns × 6 other rows gives 18 eliminations.
       p.Cyfra(1, "#...#....\n" PELNY PELNY PELNY "....#...#\n" PELNY PELNY PELNY "#.......#\n");
     },
     Technika::Swordfish, {"r1c1", "r9c1", "r1c5", "r5c5", "r5c9", "r9c9"}, nullptr,
     {{"r2c1", "1"}, {"r3c1", "1"}, {"r4c1", "1"}, {"r6c1", "1"}, {"r7c1", "1"}, {"r8c1", "1"},
      {"r2c5", "1"}, {"r3c5", "1"}, {"r4c5", "1"}, {"r6c5", "1"}, {"r7c5", "1"}, {"r8c5", "1"},
      {"r2c9", "1"}, {"r3c9", "1"}, {"r4c9", "1"}, {"r6c9", "1"}, {"r7c9", "1"}, {"r8c9", "1"}}},
    // Conjugate pairs r1c1-r3c3 (box 1), r3c3-r8c3 (column 3), r8c3-r8c7
    // (row 8): r1c7 sees both colours.
    {"simple colouring, a cell seeing both colours", [](Pozycja& p) {
       // The pattern lists only one colour, r1c1 and r8c3. The cell that loses 1, r1c7, sees r1c1
       // through row 1 and r8c7 through column 7.
       p.Cyfra(1, "#..######\n...######\n..#######\n##.######\n##.######\n##.######\n##.######\n..#...#..\n##.######\n");
     },
     Technika::Kolorowanie, {"r1c1", "r8c3"}, nullptr, {{"r1c7", "1"}}},
    // Conjugate pairs r1c1-r1c5 (row 1), r1c5-r4c5 (column 5), r4c5-r4c2
    // (row 4), r4c2-r2c2 (column 2): r1c1 and r2c2 have one colour and see
    // each other.
    {"simple colouring, a colour seeing itself", [](Pozycja& p) {
       // Here the pattern holds the whole self-seeing colour, r1c1, r2c2 and r4c5, and each of its
       // cells loses 1. So the expected eliminations are the pattern cells themselves.
       p.Cyfra(1, "#...#....\n####.####\n#.##.####\n.#..#....\n#.##.####\n#.##.####\n#.##.####\n"
                  "#.##.####\n#.##.####\n");
     },
     Technika::Kolorowanie, {"r1c1", "r2c2", "r4c5"}, nullptr, {{"r1c1", "1"}, {"r2c2", "1"}, {"r4c5", "1"}}},
    {"Jellyfish on rows 1, 3, 5, 7", [](Pozycja& p) {
       // Rows 1, 3, 5 and 7 keep 1 at c1 and c4, c4 and c7, c5 and c7, and c1 and c5. The four
       // rows cover columns 1, 4, 5 and 7. 4 columns × 5 other rows gives 20 eliminations.
       p.Cyfra(1, "#..#.....\n" PELNY "...#..#..\n" PELNY "....#.#..\n" PELNY "#...#....\n" PELNY PELNY);
     },
     Technika::Jellyfish, {"r1c1", "r7c1", "r1c4", "r3c4", "r5c5", "r7c5", "r3c7", "r5c7"}, nullptr,
     {{"r2c1", "1"}, {"r4c1", "1"}, {"r6c1", "1"}, {"r8c1", "1"}, {"r9c1", "1"},
      {"r2c4", "1"}, {"r4c4", "1"}, {"r6c4", "1"}, {"r8c4", "1"}, {"r9c4", "1"},
      {"r2c5", "1"}, {"r4c5", "1"}, {"r6c5", "1"}, {"r8c5", "1"}, {"r9c5", "1"},
      {"r2c7", "1"}, {"r4c7", "1"}, {"r6c7", "1"}, {"r8c7", "1"}, {"r9c7", "1"}}},
    // r2c1 = r8c1 (column 1) - r8c6 = r3c6 (column 6).
    {"X-chain", [](Pozycja& p) {
       // Column 1 keeps 1 only at r2c1 and r8c1, and column 6 only at r8c6 and r3c6. The
       // eliminated cells see both ends: r3c2 and r3c3 through row 3 and box 1, and r2c4 and r2c5
       // through row 2 and box 2.
       p.Cyfra(1, ".####.###\n#####.###\n.########\n.####.###\n.####.###\n.####.###\n.####.###\n" PELNY
                  ".####.###\n");
     },
     Technika::XLancuch, {"r2c1", "r8c1", "r8c6", "r3c6"}, nullptr,
     {{"r3c2", "1"}, {"r3c3", "1"}, {"r2c4", "1"}, {"r2c5", "1"}}},
    {"XY-chain of four cells", [](Pozycja& p) {
       // The ends r1c1 (12) and r5c9 (14) share 1. r1c9 sees them through row 1 and column 9, and
       // r5c1 through column 1 and row 5.
       p.Pole("r1c1", "12").Pole("r1c5", "23").Pole("r5c5", "34").Pole("r5c9", "14");
     },
     Technika::XYLancuch, {"r1c1", "r1c5", "r5c5", "r5c9"}, nullptr, {{"r1c9", "1"}, {"r5c1", "1"}}},
    // Where several techniques apply, the easiest goes first.
    {"naked single before a hidden single", [](Pozycja& p) { p.Pole("r5c5", "7").Cyfra(4, RZAD1("....#....")); },
     Technika::Pojedynczy, {"r5c5"}, "r5c5=7", {}},
    {"hidden single before a naked pair",
     [](Pozycja& p) { p.Pole("r1c1", "12").Pole("r1c5", "12").Cyfra(4, RZAD1("........#")); }, Technika::Ukryty,
     {"r1c9"}, "r1c9=4", {}},
};

// The sentences of the cases above, in their order.
const char* const Zdania[] = {
    "Pojedynczy kandydat: w polu (5,5) może stanąć tylko cyfra 7 – każdą inną cyfrę ma już któreś z "
    "pól, które to pole widzi.",
    "Ukryty pojedynczy: w wierszu 1 cyfra 4 może stanąć już tylko w polu (1,5).",
    "Zablokowani kandydaci: w kwadracie (wiersze 1–3, kolumny 1–3) cyfra 5 może stanąć tylko w polach "
    "(1,1) i (1,2), a leżą one także w wierszu 1. Cyfra 5 stanie więc w wierszu 1 w jednym z tych pól "
    "i odpada z pozostałych: (1,4), (1,5), (1,6), (1,7), (1,8) i (1,9).",
    "Naga para 1 i 2 w wierszu 1: pola (1,1) i (1,5) mają tylko te dwa kandydaty, więc cyfry 1 i 2 "
    "staną w nich i odpadają z pozostałych pól: (1,2), (1,3), (1,4), (1,6), (1,7), (1,8) i (1,9).",
    "Ukryta para 1 i 2 w wierszu 1: te cyfry mogą stanąć tylko w polach (1,1) i (1,5), więc z tych "
    "pól odpadają inne kandydaty.",
    "Naga trójka 1, 2 i 3 w wierszu 1: pola (1,1), (1,5) i (1,9) mają razem tylko te trzy kandydaty, "
    "więc cyfry 1, 2 i 3 staną w nich i odpadają z pozostałych pól: (1,2), (1,3), (1,4), (1,6), (1,7) "
    "i (1,8).",
    "Ukryta trójka 1, 2 i 3 w wierszu 1: te cyfry mogą stanąć tylko w polach (1,1), (1,5) i (1,9), "
    "więc z tych pól odpadają inne kandydaty.",
    "Naga czwórka 1, 2, 3 i 4 w wierszu 1: pola (1,1), (1,3), (1,5) i (1,7) mają razem tylko te "
    "cztery kandydaty, więc cyfry 1, 2, 3 i 4 staną w nich i odpadają z pozostałych pól: (1,2), "
    "(1,4), (1,6), (1,8) i (1,9).",
    "Ukryta czwórka 1, 2, 3 i 4 w wierszu 1: te cyfry mogą stanąć tylko w polach (1,1), (1,4), (1,5) "
    "i (1,7), więc z tych pól odpadają inne kandydaty.",
    "X-Wing cyfry 1: w wierszach 2 i 6 cyfra 1 może stanąć tylko w polach (2,3), (2,7), (6,3) i "
    "(6,7), a leżą one w kolumnach 3 i 7. Każda z pierwszych linii da więc cyfrę 1 innej z drugich, "
    "dlatego w kolumnach 3 i 7 nie stanie ona nigdzie indziej i odpada z pól (1,3), (1,7), (3,3), "
    "(3,7), (4,3), (4,7), (5,3), (5,7), (7,3), (7,7), (8,3), (8,7), (9,3) i (9,7).",
    "XY-Wing: pole (1,1) ma kandydatów 1 i 2 i widzi pola (5,1) z kandydatami 2 i 3 oraz (1,5) z "
    "kandydatami 1 i 3. Którąkolwiek cyfrę dostanie (1,1), jedno z pól (5,1) i (1,5) będzie mieć 3, "
    "więc cyfra 3 odpada z pól, które widzą oba: (5,5).",
    "XYZ-Wing: pole (1,1) ma kandydatów 1, 2 i 3 i widzi pola (4,1) z kandydatami 2 i 3 oraz (1,2) z "
    "kandydatami 1 i 3. Którąkolwiek cyfrę dostanie (1,1), cyfra 3 stanie w jednym z tych trzech pól, "
    "więc odpada z pól, które widzą wszystkie trzy: (2,1) i (3,1).",
    "W-Wing: pola (1,1) i (5,9) mają tylko kandydatów 1 i 2, a cyfra 2 ma w wierszu 9 tylko dwa "
    "miejsca: (9,1), które widzi (1,1), i (9,9), które widzi (5,9). Gdy 2 stanie w (9,1), pole (1,1) "
    "dostanie 1, a gdy w (9,9) – dostanie ją (5,9); cyfra 1 odpada więc z pól, które widzą oba: (1,9) "
    "i (5,1).",
    "Swordfish cyfry 1: w wierszach 1, 5 i 9 cyfra 1 może stanąć tylko w polach (1,1), (1,5), (5,5), "
    "(5,9), (9,1) i (9,9), a leżą one w kolumnach 1, 5 i 9. Każda z pierwszych linii da więc cyfrę 1 "
    "innej z drugich, dlatego w kolumnach 1, 5 i 9 nie stanie ona nigdzie indziej i odpada z pól "
    "(2,1), (2,5), (2,9), (3,1), (3,5), (3,9), (4,1), (4,5), (4,9), (6,1), (6,5), (6,9), (7,1), "
    "(7,5), (7,9), (8,1), (8,5) i (8,9).",
    "Proste kolorowanie cyfry 1: tam, gdzie cyfra 1 ma w obszarze tylko dwa miejsca, jedno z nich ją "
    "dostanie, a drugie nie; tak powstają dwie grupy pól: A – (1,1) i (8,3), B – (3,3) i (8,7). Jedna "
    "z nich ma cyfrę 1 we wszystkich swoich polach. Pola, które widzą pole z każdej grupy, tracą "
    "cyfrę 1: (1,7).",
    "Proste kolorowanie cyfry 1: tam, gdzie cyfra 1 ma w obszarze tylko dwa miejsca, jedno z nich ją "
    "dostanie, a drugie nie; tak powstają dwie grupy pól: A – (1,1), (2,2) i (4,5), B – (1,5) i "
    "(4,2). Jedna z nich ma cyfrę 1 we wszystkich swoich polach. Dwa pola grupy A widzą się nawzajem, "
    "więc cyfrę 1 ma grupa B, a z pól grupy A cyfra ta odpada.",
    "Jellyfish cyfry 1: w wierszach 1, 3, 5 i 7 cyfra 1 może stanąć tylko w polach (1,1), (1,4), "
    "(3,4), (3,7), (5,5), (5,7), (7,1) i (7,5), a leżą one w kolumnach 1, 4, 5 i 7. Każda z "
    "pierwszych linii da więc cyfrę 1 innej z drugich, dlatego w kolumnach 1, 4, 5 i 7 nie stanie ona "
    "nigdzie indziej i odpada z pól (2,1), (2,4), (2,5), (2,7), (4,1), (4,4), (4,5), (4,7), (6,1), "
    "(6,4), (6,5), (6,7), (8,1), (8,4), (8,5), (8,7), (9,1), (9,4), (9,5) i (9,7).",
    "Łańcuch X cyfry 1: (2,1) = (8,1) – (8,6) = (3,6) („=” łączy jedyne dwa miejsca cyfry w obszarze, "
    "„–” dwa pola, które się widzą). Jeśli (2,1) nie ma cyfry 1, to łańcuch wymusza ją w (3,6); jedno "
    "z tych dwóch pól ma więc cyfrę 1, a z pól, które widzą oba, odpada ona: (2,4), (2,5), (3,2) i "
    "(3,3).",
    "Łańcuch XY: (1,1) [12] – (1,5) [23] – (5,5) [34] – (5,9) [14] – każde pole ma dwa kandydaty i "
    "widzi następne. Jeśli (1,1) nie ma cyfry 1, to łańcuch wymusza ją w (5,9); jedno z tych dwóch "
    "pól ma więc cyfrę 1, a z pól, które widzą oba, odpada ona: (1,9) i (5,1).",
    "Pojedynczy kandydat: w polu (5,5) może stanąć tylko cyfra 7 – każdą inną cyfrę ma już któreś z "
    "pól, które to pole widzi.",
    "Ukryty pojedynczy: w wierszu 1 cyfra 4 może stanąć już tylko w polu (1,9).",
};

// The cell name of a cell number, "r3c7".
std::string NazwaR(const Graf& g, int c) {
  // y is the row and x is the column, both from 0. For example, y = 2 and x = 6 give "r3c7", the
  // inverse of Pozycja::Numer.
  return "r" + std::to_string(g.pola[c].y + 1) + "c" + std::to_string(g.pola[c].x + 1);
}

// Sets bit d for each digit character d. For example, "12" gives bits 1 and 2, that is 6, the same
// layout Pozycja::Pole uses.
Cyfry ZNapisu(const char* cyfry) {
  Cyfry z = 0;
  for (const char* k = cyfry; *k; ++k) z |= static_cast<Cyfry>(1u << (*k - '0'));
  return z;
}

// Each case gets its own Pozycja. The ASSERTs return from the whole test, so later cases are not
// run after one of them fails.
TEST(Krok, NajlatwiejszyKrokPozycji) {
  for (const PrzypadekKroku& c : Przypadki) {
    Pozycja p;
    c.ustaw(p);
    const std::optional<KrokRozwiazania> k = NastepnyKrok(p.g.ocena(), p.s);
    ASSERT_TRUE(k.has_value()) << c.nazwa;
    // Comparing names rather than enum values makes a failure print readable text.
    EXPECT_EQ(NazwaTechniki(k->wzor.technika), NazwaTechniki(c.technika)) << c.nazwa;
    std::vector<std::string> wzor;
    // Pattern cells are compared by name and in the engine's order, so the order in each case's
    // wzor is part of what is tested.
    for (int pole : k->wzor.pola) wzor.push_back(NazwaR(p.g.graf(), pole));
    EXPECT_EQ(wzor, std::vector<std::string>(c.wzor.begin(), c.wzor.end())) << c.nazwa;
    // A placing step must carry no eliminations as well.
    if (c.wstawione != nullptr) {
      ASSERT_TRUE(k->Wstawia()) << c.nazwa;
      EXPECT_EQ(NazwaR(p.g.graf(), k->pole) + "=" + std::to_string(k->cyfra), c.wstawione) << c.nazwa;
      EXPECT_TRUE(k->usuniete.empty()) << c.nazwa;
    } else {
      EXPECT_FALSE(k->Wstawia()) << c.nazwa;
      // Builds (cell number, mask) pairs and sorts them by cell. The engine's usuniete must
      // already be in that order, with one entry per cell.
      std::vector<std::pair<int, Cyfry>> oczekiwane;
      for (const auto& [pole, cyfry] : c.usuniete) oczekiwane.push_back({p.Numer(pole), ZNapisu(cyfry)});
      std::sort(oczekiwane.begin(), oczekiwane.end());
      EXPECT_EQ(k->usuniete, oczekiwane) << c.nazwa;
    }
  }
}

TEST(Krok, ZdanieKroku) {
  // The sentences pair with cases by index. Checking the sizes first makes a case added without a
  // sentence fail here instead of reading past Zdania.
  ASSERT_EQ(std::size(Zdania), std::size(Przypadki));
  for (std::size_t i = 0; i < std::size(Przypadki); ++i) {
    Pozycja p;
    Przypadki[i].ustaw(p);
    const std::optional<KrokRozwiazania> k = NastepnyKrok(p.g.ocena(), p.s);
    ASSERT_TRUE(k.has_value()) << Przypadki[i].nazwa;
    // Zdanie takes the step, the state it was found in, and the cell names of the same graph.
    EXPECT_EQ(Zdanie(*k, p.s, NazwyPol(p.g.graf())), Zdania[i]) << Przypadki[i].nazwa;
  }
}

// A player of letters reads letters for digits, in every form of the word.
TEST(Krok, ZdanieLiterami) {
  // Each entry names a case of Przypadki whose position is reused, so only the letter wording is
  // given here.
  const struct {
    const char* nazwa;
    const char* zdanie;
  } przypadki[] = {
      {"hidden pair",
       "Ukryta para A i B w wierszu 1: te litery mogą stanąć tylko w polach (1,1) i (1,5), więc z tych pól "
       "odpadają inne kandydaty."},
      {"XY-chain of four cells",
       "Łańcuch XY: (1,1) [AB] – (1,5) [BC] – (5,5) [CD] – (5,9) [AD] – każde pole ma dwa kandydaty i widzi "
       "następne. Jeśli (1,1) nie ma litery A, to łańcuch wymusza ją w (5,9); jedno z tych dwóch pól ma więc "
       "literę A, a z pól, które widzą oba, odpada ona: (1,9) i (5,1)."},
  };
  for (const auto& c : przypadki) {
    // The lookup is by exact nazwa. Renaming a case in Przypadki stops it here at the ASSERT_NE.
    const auto przypadek = std::find_if(std::begin(Przypadki), std::end(Przypadki),
                                        [&](const PrzypadekKroku& p) { return std::string(p.nazwa) == c.nazwa; });
    ASSERT_NE(przypadek, std::end(Przypadki)) << c.nazwa;
    Pozycja p;
    przypadek->ustaw(p);
    // The trailing true asks for the letter wording. Candidates 1 to 4 read as A to D, so [12]
    // becomes [AB], and "cyfry 1" becomes "litery A".
    EXPECT_EQ(Zdanie(*NastepnyKrok(p.g.ocena(), p.s), p.s, NazwyPol(p.g.graf()), true), c.zdanie);
  }
  // Only the word forms change, with their capital kept. The digits in the text stay as they are.
  EXPECT_EQ(Literami("Cyfra 3, cyfry 1 i 2, pięć cyfr"), "Litera 3, litery 1 i 2, pięć liter");
}

// Every technique of the rater has its sentence, and every sentence (both
// variants of the colouring) its case.
TEST(Krok, KazdaTechnikaMaZdanieIPrzypadek) {
  // insert returns false in .second on a repeat, so any two techniques sharing a Polish name fail
  // here.
  std::set<std::string_view> nazwy;
  // Walks every enum value below Proby, with Proby itself excluded.
  for (int t = 0; t < static_cast<int>(Technika::Proby); ++t) {
    const auto technika = static_cast<Technika>(t);
    EXPECT_TRUE(nazwy.insert(PolskaNazwa(technika)).second) << NazwaTechniki(technika);
    EXPECT_TRUE(std::any_of(WzorceZdan().begin(), WzorceZdan().end(),
                            [&](const WzorZdania& w) { return w.technika == technika; }))
        << NazwaTechniki(technika);
  }
  // Every sentence pattern needs a case of its technique. Variant 1 is matched by a case whose
  // sentence has "widzą się nawzajem", and any other variant by one whose sentence lacks it.
  for (const WzorZdania& w : WzorceZdan()) {
    bool jest = false;
    // Scans every case instead of stopping at the first match; jest only turns true.
    for (std::size_t i = 0; i < std::size(Przypadki); ++i)
      jest |= Przypadki[i].technika == w.technika &&
              (std::string(Zdania[i]).find("widzą się nawzajem") != std::string::npos) == (w.odmiana == 1);
    EXPECT_TRUE(jest) << w.nazwa << ", variant " << w.odmiana;
  }
}

}  // namespace
}  // namespace tarsel
