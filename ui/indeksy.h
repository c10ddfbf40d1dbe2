// The index maps of the image lists: which picture stands at which index.
#pragma once

#include "ui/plotno.h"

namespace tarsel {

// Number of images of each list.
int LiczbaObrazow(Lista l);

// ObrazyPlanszy: Drewno for kinds 1..6, Drewno_double for 7, Drewno_trio for 8..10.
Lista ObrazyPlanszy(int rodzaj);
// ObrazySymboli for the player's rodz_znakow (0 digits, 1 letters, 2 colours).
Lista ObrazySymboli(int rodzaj, int rodz_znakow);

// The symbol images of a value v (1..9), in their order within a block.
enum class Wariant { Stala, Gracza, GraczaKonflikt, StalaKonflikt, Notatka };
inline constexpr int LiczbaWariantow = 5;

// Family 0 (Drewno and its letter and colour lists): block of zone 1..9.
// Families 1 and 2 (Drewno_double, Drewno_trio and theirs): block 1 or 2.
int IndeksSymbolu(int uklad, int blok, Wariant w, int v);
// The no-candidate overlay of a block in families 1 and 2.
int IndeksBrakuKandydatow(int uklad, int blok);
// Cell background of colour zone a in families 1 and 2 (index a + f).
int IndeksTlaPola(int uklad, int a);
inline constexpr int PierwszyBlokDrewna = 19;  // Drewno: 0 board, 1..18 panel

namespace dodatki {
inline constexpr int Zegar = 13;       // clock digits 0..9 at 13..22
inline constexpr int Dwukropek = 23;
inline constexpr int PanelCyfr = 43;   // + 11 s: value part; + 1: notes part; + 1 + v: mark
inline constexpr int PasWyjasnienia = PanelCyfr + 33;  // + k: the explanation's band, k-th height
inline constexpr int WysokosciPasa[3] = {170, 330, 600};
inline constexpr int SzerokoscPasa = 212;
}  // namespace dodatki

}  // namespace tarsel
