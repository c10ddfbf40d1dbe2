/*
 * Maps each image list to its size and each picture to its index. Family 0 lists hold 18 images
 * before their 45-image symbol blocks. Lists of families 1 and 2 hold 46-image blocks after an
 * offset f of 0 or 2.
 */
#include "ui/indeksy.h"

#include "board/rodzaje.h"

namespace tarsel {

namespace {

// f of the lists of families 1 and 2.
int Przesuniecie(int uklad) { return uklad == 1 ? 0 : 2; }

}  // namespace

// Every size is the list's last index plus one; e.g. family 0 ends at 45·8 + 18 + 36 + 9 = 423,
// giving 424; family 1 gives 102, family 2 gives 104.
int LiczbaObrazow(Lista l) {
  switch (l) {
    case Lista::Drewno_menu:
      return 29;  // rows 1..6 of the game menu at 2n + 1 (lit) and 2n + 2
    case Lista::DrewnoWyborGry:
      return 46;
    case Lista::Drewno_kolory:
      return 18;
    case Lista::Drewno_dodatki:
      return dodatki::PasWyjasnienia + 3;
    case Lista::Drewno:
    case Lista::drewno_literki_standard:
    case Lista::drewno_kolory_standard:
      return IndeksSymbolu(0, 9, Wariant::Notatka, 9) + 1;
    case Lista::Drewno_double:
    case Lista::drewno_literki_double:
    case Lista::drewno_kolory_double:
      return IndeksSymbolu(1, 2, Wariant::Notatka, 9) + 1;
    case Lista::Drewno_trio:
    case Lista::drewno_literki_trio:
    case Lista::drewno_kolory_trio:
      return IndeksSymbolu(2, 2, Wariant::Notatka, 9) + 1;
  }
  return 0;
}

Lista ObrazyPlanszy(int rodzaj) {
  switch (UkladRodzaju(rodzaj)) {
    case 1:
      return Lista::Drewno_double;
    case 2:
      return Lista::Drewno_trio;
    default:
      return Lista::Drewno;
  }
}

// UkladRodzaju indexes the three-entry arrays, so it must be 0..2. Any rodz_znakow other than 1 or
// 2 falls back to the digit images.
Lista ObrazySymboli(int rodzaj, int rodz_znakow) {
  static constexpr Lista litery[3] = {Lista::drewno_literki_standard, Lista::drewno_literki_double,
                                      Lista::drewno_literki_trio};
  static constexpr Lista kolory[3] = {Lista::drewno_kolory_standard, Lista::drewno_kolory_double,
                                      Lista::drewno_kolory_trio};
  const int uklad = UkladRodzaju(rodzaj);
  if (rodz_znakow == 1) return litery[uklad];
  if (rodz_znakow == 2) return kolory[uklad];
  return ObrazyPlanszy(rodzaj);
}

int IndeksSymbolu(int uklad, int blok, Wariant w, int v) {
  const int k = static_cast<int>(w);
  // Five variants of nine values make a 45-image block; block 1, Stala, v 1 gives 19, the first
  // block of Drewno.
  if (uklad == 0) return 45 * (blok - 1) + 18 + 9 * k + v;
  // Each 46-image block starts with its no-candidate overlay at 10 + f; e.g. uklad 2, block 2,
  // Stala, v 1 gives 59, overlay 58.
  return 46 * (blok - 1) + Przesuniecie(uklad) + 10 + 9 * k + v;
}

int IndeksBrakuKandydatow(int uklad, int blok) { return 46 * (blok - 1) + Przesuniecie(uklad) + 10; }

int IndeksTlaPola(int uklad, int a) { return a + Przesuniecie(uklad); }

}  // namespace tarsel
