// The player's changes to the selected cell, and undo and redo.
#include <string>

#include "game/gra.h"

namespace tarsel {

void Gra::Zaznacz(Pole p) {
  stan_.ZaznaczoneX = p.x;
  stan_.ZaznaczoneY = p.y;
}

// A selected cell of the board that is not a given.
bool Gra::MoznaEdytowac() const {
  const int x = stan_.ZaznaczoneX, y = stan_.ZaznaczoneY;
  return MaZaznaczenie() && model_->Zywe(x, y) && model_->Stale[x][y] == 0;
}

void Gra::PoRuchu() { stan_.MenuZapisz = true; }

void Gra::WpiszWartosc(int v) {
  if (v < 0 || v > 9 || !MoznaEdytowac() || !stan_.WGrze()) return;
  const int x = stan_.ZaznaczoneX, y = stan_.ZaznaczoneY;
  // The old and new digits are recorded as text before the cell changes, so undo has the digit to
  // put back.
  historia_.ZapiszRuch(RuchCyfry, x, y, std::to_string(model_->Plansza[x][y]), std::to_string(v));
  PoRuchu();
  model_->Plansza[x][y] = v;
  OdswiezJesliPokazane();
  // SprawdzKoniec judges the board with the new digit in place, so it runs after the write and the
  // refresh.
  if (stan_.WGrze()) GraZakonczona(solver_.SprawdzKoniec());
}

void Gra::PrzelaczNotatke(int v) {
  if (v < 1 || v > 9 || !MoznaEdytowac()) return;
  const int x = stan_.ZaznaczoneX, y = stan_.ZaznaczoneY;
  // Notes go only on an empty cell, and not while candidates are shown.
  if (model_->Plansza[x][y] != 0 || Gracz().pokaz_podpowiedzi) return;
  const std::string stare = model_->Notatki[x][y];
  std::string nowe = stare;
  const char c = static_cast<char>('0' + v);
  // Toggles the digit: 3 on notes "135" gives "15", and then on "15" gives "153", so the notes
  // keep the order they were typed in.
  if (const auto i = nowe.find(c); i == std::string::npos)
    nowe += c;
  else
    nowe.erase(i, 1);
  model_->Notatki[x][y] = nowe;
  historia_.ZapiszRuch(RuchNotatek, x, y, stare, nowe);
  PoRuchu();
}

void Gra::WyczyscNotatki() {
  if (!MoznaEdytowac()) return;
  const int x = stan_.ZaznaczoneX, y = stan_.ZaznaczoneY;
  if (model_->Plansza[x][y] != 0 || Gracz().pokaz_podpowiedzi) return;
  const std::string stare = model_->Notatki[x][y];
  model_->Notatki[x][y].clear();
  historia_.ZapiszRuch(RuchNotatek, x, y, stare, "");
  PoRuchu();
}

void Gra::KrokKlawiatury(std::uint16_t zadania, bool trybNotatek) {
  if (!MoznaEdytowac()) return;
  // Scans from bit 9 down, so the highest released key wins: zadania 530 (keys 1, 4 and 9) gives
  // 9. In value mode 0 is written as a digit; in note mode it clears the notes.
  int k = 9;
  while (k >= 0 && (zadania & (1u << k)) == 0) --k;
  if (k < 0) return;
  if (!trybNotatek)
    WpiszWartosc(k);
  else if (k == 0)
    WyczyscNotatki();
  else
    PrzelaczNotatke(k);
}

// Saving stays on offer while moves remain behind the cursor.
void Gra::Cofnij() {
  if (!MoznaCofnac() || !stan_.WGrze()) return;
  const KrokHistorii krok = historia_.CofnijRuch(*model_);
  // The cell is selected only when a move was applied.
  if (krok.zastosowano) Zaznacz(krok.pole);
  // Unlike Powtorz, which always offers saving, undoing back to the start of the history takes
  // saving off the menu.
  stan_.MenuZapisz = MoznaCofnac();
  OdswiezJesliPokazane();
}

void Gra::Powtorz() {
  if (!MoznaPowtorzyc() || !stan_.WGrze()) return;
  const KrokHistorii krok = historia_.PowtorzRuch(*model_);
  if (krok.zastosowano) Zaznacz(krok.pole);
  PoRuchu();
  OdswiezJesliPokazane();
}

}  // namespace tarsel
