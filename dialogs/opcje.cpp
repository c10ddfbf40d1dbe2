/*
 * Keeps one mark per entry of ParyOpcji in zaznaczone_ and maps the marks to and from the player's
 * record and the update flag. Ustaw loads them, Kliknij changes them, and Zamknij compares them
 * with the stored values through zmieniono_opcje and, when they differ, asks through the game's
 * box whether zapisz_zmiany should write them back.
 */
#include "dialogs/opcje.h"

#include "data/ustawienia.h"
#include "game/teksty.h"

namespace tarsel {

namespace {

// The groups where a click marks one pair; Pomijanie toggles instead, and PelnyEkran ignores
// clicks.
bool JednaZ(GrupaOpcji g) {
  return g == GrupaOpcji::Znaki || g == GrupaOpcji::Czas || g == GrupaOpcji::Lista || g == GrupaOpcji::Aktualizacja;
}

// The player's skip filters in the order of their pairs' values.
std::array<bool*, 4> Filtry(TGracz& g) { return {&g.los_proby, &g.los_sukcesy, &g.los_poddania, &g.los_zapisy}; }

}  // namespace

Opcje::Opcje(Gra& gra) : gra_(gra) {}

// Marks the pair of g whose value equals wartosc and unmarks the others; a value no pair has, such
// as -1, unmarks the whole group.
void Opcje::Zaznacz(GrupaOpcji g, int wartosc) {
  for (std::size_t i = 0; i < ParyOpcji.size(); ++i)
    if (ParyOpcji[i].grupa == g) zaznaczone_[i] = ParyOpcji[i].wartosc == wartosc;
}

int Opcje::Wybrana(GrupaOpcji g) const {
  for (std::size_t i = 0; i < ParyOpcji.size(); ++i)
    if (ParyOpcji[i].grupa == g && zaznaczone_[i]) return ParyOpcji[i].wartosc;
  return -1;
}

// False when no skip pair has the value k.
bool Opcje::Pomija(int k) const {
  for (std::size_t i = 0; i < ParyOpcji.size(); ++i)
    if (ParyOpcji[i].grupa == GrupaOpcji::Pomijanie && ParyOpcji[i].wartosc == k) return zaznaczone_[i];
  return false;
}

void Opcje::Ustaw() {
  TGracz& g = gra_.Gracz();
  const auto filtry = Filtry(g);
  for (std::size_t i = 0; i < ParyOpcji.size(); ++i)
    if (ParyOpcji[i].grupa == GrupaOpcji::Pomijanie) zaznaczone_[i] = *filtry[static_cast<std::size_t>(ParyOpcji[i].wartosc)];
  // Any stored value other than 0 or 1 marks the third choice, e.g. rodz_znakow 7 marks
  // prz_kolory.
  Zaznacz(GrupaOpcji::Znaki, g.rodz_znakow == 0 || g.rodz_znakow == 1 ? g.rodz_znakow : 2);
  Zaznacz(GrupaOpcji::Czas, g.wyswietl_czas == 0 || g.wyswietl_czas == 1 ? g.wyswietl_czas : 2);
  Zaznacz(GrupaOpcji::Lista, g.dwuklik_listy_gier != 0 ? 1 : 0);
  Zaznacz(GrupaOpcji::Aktualizacja, gra_.stan().FlagaAktualizacji ? 1 : 0);
  // No pair has -1, so the hidden full-screen mark always starts off.
  Zaznacz(GrupaOpcji::PelnyEkran, -1);
}

void Opcje::Kliknij(int i) {
  // An index outside the table is ignored.
  if (i < 0 || i >= static_cast<int>(ParyOpcji.size())) return;
  const ParaOpcji& p = ParyOpcji[static_cast<std::size_t>(i)];
  if (p.grupa == GrupaOpcji::Pomijanie)
    zaznaczone_[static_cast<std::size_t>(i)] = !zaznaczone_[static_cast<std::size_t>(i)];
  else if (JednaZ(p.grupa))
    Zaznacz(p.grupa, p.wartosc);
}

bool Opcje::zmieniono_opcje() const {
  TGracz& g = gra_.Gracz();
  const auto filtry = Filtry(g);
  for (int k = 0; k < 4; ++k)
    if (Pomija(k) != *filtry[static_cast<std::size_t>(k)]) return true;
  const bool aktualizacja = gra_.stan().FlagaAktualizacji;
  // Raw stored values are compared, so a stored rodz_znakow of 7, marked as 2 by Ustaw, counts as
  // a change and is stored as 2; for updates only a marked yes or no counts.
  return Wybrana(GrupaOpcji::Znaki) != g.rodz_znakow || Wybrana(GrupaOpcji::Czas) != g.wyswietl_czas ||
         Wybrana(GrupaOpcji::Lista) != g.dwuklik_listy_gier ||
         (!aktualizacja && Wybrana(GrupaOpcji::Aktualizacja) == 1) ||
         (aktualizacja && Wybrana(GrupaOpcji::Aktualizacja) == 0);
}

void Opcje::zapisz_zmiany() {
  TGracz& g = gra_.Gracz();
  const auto filtry = Filtry(g);
  for (int k = 0; k < 4; ++k) *filtry[static_cast<std::size_t>(k)] = Pomija(k);
  // The full-screen mark is hidden, so never on: storing leaves full screen.
  g.pelny_ekran = Wybrana(GrupaOpcji::PelnyEkran) == 0;
  const int znaki = Wybrana(GrupaOpcji::Znaki);
  // Any other choice, including -1 when none is marked, is stored as 2.
  g.rodz_znakow = znaki == 0 || znaki == 1 ? znaki : 2;
  const int czas = Wybrana(GrupaOpcji::Czas);
  g.wyswietl_czas = czas == 0 || czas == 1 ? czas : 2;
  g.dwuklik_listy_gier = Wybrana(GrupaOpcji::Lista) == 0 ? 0 : 1;
  // The settings before the statistics: a statistics file that cannot be
  // written leaves everything else stored.
  gra_.UstawAktualizacje(Wybrana(GrupaOpcji::Aktualizacja) != 0);
  ZapiszAktuInfo(gra_.foldery().Danych, gra_.stan().FlagaAktualizacji);
  // Statistics are written only for a positive player id and a board on the list.
  if (gra_.IDGracza() > 0 && gra_.NaLiscie(gra_.stan().IDGry)) gra_.ZapiszStatystyke();
}

void Opcje::Zamknij() {
  // The callback holds this, so the object must still exist when a yes runs it.
  if (zmieniono_opcje()) gra_.skrzynka().Zapytaj(std::string(teksty::CzyZapisacZmiany), [this] { zapisz_zmiany(); });
}

}  // namespace tarsel
