/*
 * Draws a step's explanation over the board: frames round houses and cells, lines through removed
 * candidates, a box round the digit placed, then the text band. The band's height comes from
 * RozmiarPasa, which estimates the text from its character count rather than by measuring. Because
 * of that, ObszarPasa can find the band without a canvas and still agree with the drawing. Pas
 * wraps the title and text using the canvas's own widths and stops at the band's bottom. Frames
 * drawn later cover earlier ones, so the order of the loops decides which colour shows where cells
 * share edges.
 */
#include "ui/rysuj_wyjasnienie.h"

#include <algorithm>

#include "ui/indeksy.h"
#include "ui/miejsce_notatki.h"

namespace tarsel {

namespace {

constexpr Czcionka CzcionkaTytulu{11, true};
constexpr Czcionka CzcionkaTekstu{10, false};
constexpr Kolor KolorTytulu{65, 4, 0};
constexpr Kolor KolorTekstu{45, 25, 8};
constexpr int Margines = 12;
constexpr int Wiersz = 16;          // line pitch of the text
constexpr int SzerokoscZnaku = 8;   // more than a character of the text takes, with the ends of lines

// A frame of `grubosc` lines, `od` pixels inside the square's edge.
void Ramka(Plotno& p, const KwadratPola& k, int od, int grubosc, Kolor kolor) {
  // Each pass draws one outline a pixel further in: od 1 with grubosc 3 gives outlines inset by 1,
  // 2 and 3 pixels.
  for (int d = od; d < od + grubosc; ++d) p.Prostokat(k.X + d, k.Y + d, k.X + k.Rozmiar - d, k.Y + k.Rozmiar - d, kolor);
}

// A house whose cells fill a rectangle (a line, a box, a window) gets one
// frame round them all; any other, a thin frame in each cell.
void Dom(Plotno& p, const PolaEkranu& pola, const std::vector<Pole>& dom) {
  // The minimums start above any coordinate, so the first cell sets them.
  int x1 = 1 << 20, y1 = 1 << 20, x2 = 0, y2 = 0, c1 = Bok, r1 = Bok, c2 = 0, r2 = 0;
  for (const Pole& c : dom) {
    const KwadratPola& k = pola[c.x][c.y];
    x1 = std::min(x1, k.X), y1 = std::min(y1, k.Y);
    x2 = std::max(x2, k.X + k.Rozmiar), y2 = std::max(y2, k.Y + k.Rozmiar);
    c1 = std::min(c1, c.x), r1 = std::min(r1, c.y), c2 = std::max(c2, c.x), r2 = std::max(r2, c.y);
  }
  // If the cell count equals the area of the bounding box, the house fills it: a box spanning
  // columns 3 to 5 and rows 0 to 2 has 9 cells, which is 3 times 3.
  if ((c2 - c1 + 1) * (r2 - r1 + 1) == static_cast<int>(dom.size())) {
    // Three outlines, from two pixels outside the cells' bounds to their edge.
    for (int d = -2; d < 1; ++d) p.Prostokat(x1 + d, y1 + d, x2 - d, y2 - d, KolorWzoru);
    return;
  }
  for (const Pole& c : dom) Ramka(p, pola[c.x][c.y], 0, 1, KolorWzoru);
}

// Candidate v of the cell struck out with a line of two pixels.
void Skresl(Plotno& p, const KwadratPola& k, int v) {
  const MiejsceWPolu m = MiejsceNotatki(k.Rozmiar, v);
  // The line runs through the middle of the note's square, for example bok 10 at m.y 4 strikes
  // rows Y+8 and Y+9.
  const int y = k.Y + m.y + m.bok / 2 - 1;
  // The line reaches one pixel beyond the note on each side.
  for (int d = 0; d < 2; ++d) p.Prostokat(k.X + m.x - 1, y + d, k.X + m.x + m.bok + 1, y + d + 1, KolorSkreslenia);
}

// The text width is the band less a margin on each side.
constexpr int SzerokoscTekstu = dodatki::SzerokoscPasa - 2 * Margines;

// Characters of UTF-8 text.
int Znaki(std::string_view t) {
  // Bytes of the form 10xxxxxx continue a character, so counting the others counts each character
  // once.
  return static_cast<int>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void Pas(const Wyjasnienie& w, Plotno& p) {
  const std::vector<std::string> tytul = Zawin(p, w.tytul, CzcionkaTytulu, SzerokoscTekstu);
  const std::vector<std::string> tekst = Zawin(p, w.tekst, CzcionkaTekstu, SzerokoscTekstu);
  const int k = RozmiarPasa(w);
  p.Obraz(Lista::Drewno_dodatki, dodatki::PasWyjasnienia + k, PasX, PasY);
  int y = PasY + Margines;
  // dol is the lowest top at which a whole line still fits above the bottom margin.
  const int dol = PasY + dodatki::WysokosciPasa[k] - Margines - Wiersz;
  for (const std::string& l : tytul) {
    p.Tekst(PasX + Margines, y, l, CzcionkaTytulu, KolorTytulu);
    y += Wiersz;
  }
  // Half a line of space separates the title from the text.
  y += Wiersz / 2;
  for (const std::string& l : tekst) {
    // Lines that would reach the bottom margin are dropped, not drawn over the edge.
    if (y > dol) break;
    p.Tekst(PasX + Margines, y, l, CzcionkaTekstu, KolorTekstu);
    y += Wiersz;
  }
}

}  // namespace

int RozmiarPasa(const Wyjasnienie& w) {
  // The estimate is two lines for the title plus the text's estimated pixel width divided by the
  // line width, rounded up.
  const int linii = 2 + (Znaki(w.tekst) * SzerokoscZnaku + SzerokoscTekstu - 1) / SzerokoscTekstu;
  const int potrzeba = 2 * Margines + linii * Wiersz + Wiersz / 2;
  int k = 0;
  while (k < 2 && dodatki::WysokosciPasa[k] < potrzeba) ++k;
  return k;
}

Prostokat ObszarPasa(const Wyjasnienie& w) {
  // The right and bottom bounds are inclusive, hence the one subtracted.
  return {PasX, PasX + dodatki::SzerokoscPasa - 1, PasY, PasY + dodatki::WysokosciPasa[RozmiarPasa(w)] - 1};
}

std::vector<std::string> Zawin(Plotno& p, std::string_view tekst, Czcionka c, int szerokosc) {
  std::vector<std::string> linie;
  std::string linia;
  for (std::size_t i = 0; i < tekst.size();) {
    // When no space remains, find gives npos and min turns it into the end of the text.
    const std::size_t koniec = std::min(tekst.find(' ', i), tekst.size());
    const std::string_view slowo = tekst.substr(i, koniec - i);
    const std::string proba = linia.empty() ? std::string(slowo) : linia + " " + std::string(slowo);
    // A word alone on a line is never split, even when it is wider than szerokosc.
    if (!linia.empty() && p.SzerokoscTekstu(proba, c) > szerokosc) {
      linie.push_back(linia);
      linia = slowo;
    } else {
      linia = proba;
    }
    // Stepping past the space; after the last word this passes the end and stops the loop, and a
    // run of spaces adds empty words that each keep a space.
    i = koniec + 1;
  }
  // Empty text gives no lines.
  if (!linia.empty()) linie.push_back(linia);
  return linie;
}

void RysujWyjasnienie(const Wyjasnienie& w, const PolaEkranu& pola, Plotno& p) {
  for (const std::vector<Pole>& dom : w.domy) Dom(p, pola, dom);
  for (const Pole& c : w.wzor) Ramka(p, pola[c.x][c.y], 1, 3, KolorWzoru);
  for (const Pole& c : w.zmieniane) Ramka(p, pola[c.x][c.y], 4, 2, KolorZmiany);
  for (const Pole& c : w.bledne) Ramka(p, pola[c.x][c.y], 1, 4, KolorBledu);
  for (const auto& [c, cyfry] : w.skreslone)
    for (int v = 1; v <= 9; ++v)
      if (cyfry & Bit(v)) Skresl(p, pola[c.x][c.y], v);
  // A negative x means no digit is placed.
  if (w.wstawiane.x >= 0) {
    const KwadratPola& k = pola[w.wstawiane.x][w.wstawiane.y];
    const MiejsceWPolu m = MiejsceNotatki(k.Rozmiar, w.cyfra);
    // Two outlines, one and two pixels outside the note's square.
    p.Prostokat(k.X + m.x - 1, k.Y + m.y - 1, k.X + m.x + m.bok + 1, k.Y + m.y + m.bok + 1, KolorZmiany);
    p.Prostokat(k.X + m.x - 2, k.Y + m.y - 2, k.X + m.x + m.bok + 2, k.Y + m.y + m.bok + 2, KolorZmiany);
  }
  // The band comes last, over any frames of cells beneath it.
  Pas(w, p);
}

}  // namespace tarsel
