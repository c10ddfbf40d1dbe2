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

void Gra::WpiszWartosc(int v) {
  if (v < 0 || v > 9 || !MoznaEdytowac() || !stan_.WGrze()) return;
  const int x = stan_.ZaznaczoneX, y = stan_.ZaznaczoneY;
  historia_.ZapiszRuch(RuchCyfry, x, y, std::to_string(model_->Plansza[x][y]), std::to_string(v), stan_.MenuZapisz);
  stan_.MoznaCofnac = true;
  stan_.MoznaPowtorzyc = false;
  model_->Plansza[x][y] = v;
  OdswiezJesliPokazane();
  if (stan_.WGrze()) GraZakonczona(solver_.SprawdzKoniec());
}

void Gra::PrzelaczNotatke(int v) {
  if (v < 1 || v > 9 || !MoznaEdytowac()) return;
  const int x = stan_.ZaznaczoneX, y = stan_.ZaznaczoneY;
  if (model_->Plansza[x][y] != 0 || Gracz().pokaz_podpowiedzi) return;
  const std::string stare = model_->Notatki[x][y];
  std::string nowe = stare;
  const char c = static_cast<char>('0' + v);
  if (const auto i = nowe.find(c); i == std::string::npos)
    nowe += c;
  else
    nowe.erase(i, 1);
  model_->Notatki[x][y] = nowe;
  historia_.ZapiszRuch(RuchNotatek, x, y, stare, nowe, stan_.MenuZapisz);
  stan_.MoznaCofnac = true;
  stan_.MoznaPowtorzyc = false;
}

void Gra::WyczyscNotatki() {
  if (!MoznaEdytowac()) return;
  const int x = stan_.ZaznaczoneX, y = stan_.ZaznaczoneY;
  if (model_->Plansza[x][y] != 0 || Gracz().pokaz_podpowiedzi) return;
  const std::string stare = model_->Notatki[x][y];
  model_->Notatki[x][y].clear();
  historia_.ZapiszRuch(RuchNotatek, x, y, stare, "", stan_.MenuZapisz);
  stan_.MoznaCofnac = true;
  stan_.MoznaPowtorzyc = false;
}

void Gra::KrokKlawiatury(std::uint16_t zadania, bool trybNotatek) {
  if (stan_.MenuRozwiniete || !MoznaEdytowac()) return;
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

void Gra::Cofnij() {
  if (!stan_.MoznaCofnac || !stan_.WGrze()) return;
  const KrokHistorii krok = historia_.CofnijRuch(*model_, stan_.MenuZapisz);
  if (krok.zastosowano) Zaznacz(krok.pole);
  stan_.MoznaCofnac = krok.dalej;
  stan_.MoznaPowtorzyc = true;
  OdswiezJesliPokazane();
}

void Gra::Powtorz() {
  if (!stan_.MoznaPowtorzyc || !stan_.WGrze()) return;
  const KrokHistorii krok = historia_.PowtorzRuch(*model_, stan_.MenuZapisz);
  if (krok.zastosowano) Zaznacz(krok.pole);
  stan_.MoznaPowtorzyc = krok.dalej;
  stan_.MoznaCofnac = true;
  OdswiezJesliPokazane();
}

}  // namespace tarsel
