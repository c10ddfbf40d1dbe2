// The fixed regions of the 1024 x 768 surface: menu bar, the board screen's
// right-hand panel and game menu, the selection screen. Bounds are
// inclusive on all four edges.
#pragma once

namespace tarsel {

struct Prostokat {
  int x1 = 0;
  int x2 = 0;
  int y1 = 0;
  int y2 = 0;
  constexpr bool Zawiera(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
  bool operator==(const Prostokat&) const = default;
};

namespace regiony {

// Menu bar, both screens.
inline constexpr Prostokat PasekPomoc{1, 108, 2, 19};
inline constexpr Prostokat PasekGra{111, 188, 2, 19};
inline constexpr Prostokat PasekGraPodswietlenie{109, 188, 2, 19};
inline constexpr Prostokat PasekGracze{189, 288, 2, 19};
inline constexpr Prostokat PasekUstawienia{289, 430, 2, 19};
inline constexpr Prostokat PasekTajemnice{431, 630, 2, 19};
// Narrower while a news message is waiting.
constexpr Prostokat PasekKomunikat(bool czekaWiadomosc) { return {czekaWiadomosc ? 764 : 710, 944, 2, 19}; }
inline constexpr Prostokat PasekKomunikatPodswietlenie{724, 944, 2, 19};
inline constexpr Prostokat ZamknijOkno{1000, 1018, 6, 24};  // full screen only

// Board screen, right-hand panel.
inline constexpr Prostokat PrzyciskPodpowiedzi{812, 1012, 67, 128};
inline constexpr Prostokat PrzyciskKonflikty{812, 1012, 147, 208};
inline constexpr Prostokat PrzyciskSprawdz{812, 1012, 227, 288};
inline constexpr Prostokat PrzyciskLosowePole{812, 1012, 307, 368};
inline constexpr Prostokat PrzyciskZaznaczonePole{812, 1012, 388, 448};
inline constexpr Prostokat PrzyciskPoddaj{812, 1012, 467, 528};
inline constexpr Prostokat PrzyciskCofnij{812, 907, 548, 585};
inline constexpr Prostokat PrzyciskPowtorz{917, 1012, 548, 585};
inline constexpr Prostokat PrzyciskPauza{812, 1012, 604, 641};
inline constexpr Prostokat EtykietaRozgrywki{830, 906, 662, 678};
inline constexpr Prostokat EtykietaLaczny{936, 996, 662, 678};
inline constexpr Prostokat EtykietaZegar{830, 917, 736, 752};

// Board screen, the game menu under PasekGra: rows 1..6.
inline constexpr int WierszeMenuGry = 6;
inline constexpr int WierszWyjasnij = 6;
inline constexpr Prostokat WierszMenuGryProstokat[WierszeMenuGry] = {
    {113, 443, 27, 47},   {113, 443, 58, 78},   {113, 443, 78, 98},
    {113, 443, 98, 118},  {113, 443, 128, 148}, {113, 443, 158, 178}};
// The first row 1..6 holding the point, 0 for none (y 78 is row 2's).
constexpr int WierszMenuGry(int x, int y) {
  for (int w = 0; w < WierszeMenuGry; ++w)
    if (WierszMenuGryProstokat[w].Zawiera(x, y)) return w + 1;
  return 0;
}
// Whether the open game menu keeps a click at (x, y); any other click closes it.
constexpr bool MenuGryTrzyma(int x, int y) {
  return x >= 111 && x <= 451 && y <= 202 && !(x >= 189 && y < 19);
}

// Selection screen.
constexpr Prostokat PrzyciskRodzaju(int k) { return {703, 1012, 9 + 40 * k, 35 + 40 * k}; }  // k = 1..10
inline constexpr Prostokat PrzyciskTrudnosci[3] = {{419, 503, 139, 165}, {419, 503, 179, 205}, {419, 503, 219, 245}};
inline constexpr int WierszeListy = 15;
constexpr Prostokat WierszListy(int r) { return {551, 632, 124 + 18 * r, 141 + 18 * r}; }  // r = 0..14
inline constexpr Prostokat StrzalkaWGore{636, 650, 122, 135};
inline constexpr Prostokat StrzalkaWDol{636, 650, 383, 396};
inline constexpr int SuwakGora = 135;  // the knob's top moves between these
inline constexpr int SuwakDol = 370;
constexpr Prostokat Suwak(int pozycjaSuwaka) { return {636, 650, pozycjaSuwaka, pozycjaSuwaka + 13}; }
inline constexpr Prostokat PrzyciskLosuj{549, 634, 402, 429};
inline constexpr Prostokat PrzyciskGrajZapis{703, 841, 719, 746};  // only while the board has a save
inline constexpr Prostokat PrzyciskGraj{853, 1013, 719, 746};
// los_proby, los_sukcesy, los_poddania, los_zapisy.
inline constexpr Prostokat FiltrLosowania[4] = {
    {412, 513, 347, 363}, {412, 513, 367, 383}, {412, 513, 387, 403}, {412, 513, 407, 423}};

}  // namespace regiony
}  // namespace tarsel
