// Pointer movement: which region lights up and where the hand cursor shows.
#include <algorithm>
#include <span>

#include "board/rodzaje.h"
#include "game/raport_bledu.h"
#include "game/regiony.h"
#include "ui/lista_wyboru.h"
#include "ui/obsluga.h"
#include "ui/panel_cyfr.h"
#include "ui/polecenia_okna.h"
#include "ui/rysuj_wyjasnienie.h"
#include "ui/wskaznik.h"

namespace tarsel {

namespace {

constexpr std::uint32_t BitRegionu(Region r) { return 1u << static_cast<int>(r); }

// A region that takes the hand cursor while czynny; Region::Liczba for one
// that shows only the cursor.
struct Cel {
  Region region;
  Prostokat prostokat;
  bool czynny = true;
};

// Every highlight of the list off.
void Zgas(StanOkna& okno, std::span<const Cel> cele) {
  for (const Cel& c : cele)
    if (c.region != Region::Liczba) okno.Podswietlone &= ~BitRegionu(c.region);
}

// The first active target under the pointer gets its highlight and the hand
// cursor; every other highlight of the list goes off.
const Cel* PodswietlPierwszy(StanOkna& okno, std::span<const Cel> cele, int x, int y) {
  Zgas(okno, cele);
  for (const Cel& c : cele)
    if (c.czynny && c.prostokat.Zawiera(x, y)) {
      if (c.region != Region::Liczba) okno.Podswietlone |= BitRegionu(c.region);
      okno.KursorReki = true;
      return &c;
    }
  return nullptr;
}

constexpr Cel PrawyPanel[] = {{Region::PrzyciskPodpowiedzi, regiony::PrzyciskPodpowiedzi},
                              {Region::PrzyciskKonflikty, regiony::PrzyciskKonflikty},
                              {Region::PrzyciskSprawdz, regiony::PrzyciskSprawdz},
                              {Region::PrzyciskLosowePole, regiony::PrzyciskLosowePole},
                              {Region::PrzyciskZaznaczonePole, regiony::PrzyciskZaznaczonePole},
                              {Region::PrzyciskPoddaj, regiony::PrzyciskPoddaj},
                              {Region::PrzyciskCofnij, regiony::PrzyciskCofnij},
                              {Region::PrzyciskPowtorz, regiony::PrzyciskPowtorz},
                              {Region::PrzyciskPauza, regiony::PrzyciskPauza}};

// The menu bar entries besides PasekGra; moving onto one closes the game menu.
constexpr Cel PasekBezGry[] = {{Region::PasekPomoc, regiony::PasekPomoc},
                               {Region::PasekGracze, regiony::PasekGracze},
                               {Region::PasekUstawienia, regiony::PasekUstawienia},
                               {Region::PasekTajemnice, regiony::PasekTajemnice},
                               {Region::PasekKomunikat, regiony::PasekKomunikatPodswietlenie}};

// The fifteen list rows as one rectangle.
constexpr Prostokat ObszarListy{regiony::WierszListy(0).x1, regiony::WierszListy(0).x2, regiony::WierszListy(0).y1,
                                regiony::WierszListy(regiony::WierszeListy - 1).y2};

bool NaPasku(const Cel* c) {
  return c != nullptr && std::any_of(std::begin(PasekBezGry), std::end(PasekBezGry),
                                     [c](const Cel& p) { return p.region == c->region; });
}

// ruch: the pointer moved (not only the screen under it changed).
void RuchNaPlanszy(Gra& gra, StanOkna& okno, int x, int y, bool ruch) {
  const StanGry& s = gra.stan();
  if (okno.PanelCyfrWidoczny && NadPanelem(okno, x, y)) {
    Zgas(okno, PrawyPanel);
    okno.KursorReki = NadPrzyciskiemPanelu(gra, okno, x, y);
    return;
  }
  if (const Wyjasnienie* w = gra.wyjasnienie(); w != nullptr && !okno.MenuRozwiniete && ObszarPasa(*w).Zawiera(x, y)) {
    Zgas(okno, PrawyPanel);  // the band lies over the buttons
    return;
  }
  const bool menu = okno.MenuRozwiniete;
  const bool czynna = PlanszaCzynna(gra, okno);
  const Cel cele[] = {{Region::PrzyciskPodpowiedzi, regiony::PrzyciskPodpowiedzi, !menu},
                      {Region::PrzyciskKonflikty, regiony::PrzyciskKonflikty, !menu},
                      {Region::PrzyciskSprawdz, regiony::PrzyciskSprawdz, !menu && czynna},
                      {Region::PrzyciskLosowePole, regiony::PrzyciskLosowePole, !menu && czynna},
                      {Region::PrzyciskZaznaczonePole, regiony::PrzyciskZaznaczonePole, !menu && czynna},
                      {Region::PrzyciskPoddaj, regiony::PrzyciskPoddaj, !menu && czynna},
                      {Region::PasekGra, regiony::PasekGraPodswietlenie},
                      {Region::PrzyciskCofnij, regiony::PrzyciskCofnij, gra.MoznaCofnac() && czynna},
                      {Region::PrzyciskPowtorz, regiony::PrzyciskPowtorz, gra.MoznaPowtorzyc() && czynna},
                      {Region::PrzyciskPauza, regiony::PrzyciskPauza, s.WGrze()},
                      {Region::Liczba, regiony::EtykietaRozgrywki},
                      {Region::Liczba, regiony::EtykietaLaczny},
                      {Region::Liczba, regiony::EtykietaZegar},
                      PasekBezGry[0],
                      PasekBezGry[1],
                      PasekBezGry[2],
                      PasekBezGry[3],
                      PasekBezGry[4]};
  if (NaPasku(PodswietlPierwszy(okno, cele, x, y)) && ruch) okno.MenuRozwiniete = false;
}

void RuchNaWyborze(Gra& gra, StanOkna& okno, int x, int y, bool ruch) {
  if (okno.ChwytSuwaka > 0) {
    okno.KursorReki = true;
    if (!ruch) return;
    okno.PozycjaSuwaka = std::clamp(y - okno.ChwytSuwaka, regiony::SuwakGora, regiony::SuwakDol);
    UstawGreWgSuwaka(gra, okno);
    return;
  }
  okno.PodswietlonyRodzaj = 0;
  for (int k = 1; k <= LiczbaRodzajow; ++k)
    if (regiony::PrzyciskRodzaju(k).Zawiera(x, y)) okno.PodswietlonyRodzaj = k;
  const Cel cele[] = {{Region::Liczba, regiony::PrzyciskTrudnosci[0]},
                      {Region::Liczba, regiony::PrzyciskTrudnosci[1]},
                      {Region::Liczba, regiony::PrzyciskTrudnosci[2]},
                      {Region::Liczba, ObszarListy},
                      {Region::Liczba, regiony::StrzalkaWGore},
                      {Region::Liczba, regiony::StrzalkaWDol},
                      {Region::Liczba, regiony::Suwak(okno.PozycjaSuwaka)},
                      {Region::PrzyciskLosuj, regiony::PrzyciskLosuj},
                      {Region::PrzyciskGraj, regiony::PrzyciskGraj},
                      {Region::PrzyciskGrajZapis, regiony::PrzyciskGrajZapis, WybranaMaZapis(gra)},
                      {Region::Liczba, regiony::FiltrLosowania[0]},
                      {Region::Liczba, regiony::FiltrLosowania[1]},
                      {Region::Liczba, regiony::FiltrLosowania[2]},
                      {Region::Liczba, regiony::FiltrLosowania[3]},
                      PasekBezGry[0],
                      {Region::PasekGra, regiony::PasekGraPodswietlenie},
                      PasekBezGry[1],
                      PasekBezGry[2],
                      PasekBezGry[3],
                      PasekBezGry[4]};
  // On a kind button only the button lights up.
  if (okno.PodswietlonyRodzaj != 0) {
    Zgas(okno, cele);
    okno.KursorReki = true;
  } else {
    PodswietlPierwszy(okno, cele, x, y);
  }
}

// The hovered row of the open game menu, where its entry can act.
void RuchWMenuGry(const Gra& gra, StanOkna& okno, int x, int y) {
  int w = regiony::WierszMenuGry(x, y);
  if (w == 3 && !gra.stan().MenuWczytaj) w = 0;
  if (w == 4 && !gra.MoznaCofnac()) w = 0;
  if (w >= 4 && !PlanszaCzynna(gra, okno)) w = 0;
  okno.PodswietlonyWiersz = w;
  if (regiony::PasekGra.Zawiera(x, y)) okno.KursorReki = true;
}

StanOkna::Widok WidokEkranu(const StanGry& s) { return {s.EkranWyboru, s.Rodzaj, s.IDGry, s.PostawionePlansze}; }

// The highlights for the pointer at (x, y) on the screen as it is; worked
// out once for a screen even when a data error stops them.
void Wskaz(Gra& gra, StanOkna& okno, int x, int y, bool ruch) {
  okno.WidokPodswietlen = WidokEkranu(gra.stan());
  okno.KursorReki = false;
  if (gra.stan().EkranWyboru == 0)
    RuchNaPlanszy(gra, okno, x, y, ruch);
  else
    RuchNaWyborze(gra, okno, x, y, ruch);
  if (okno.MenuRozwiniete) RuchWMenuGry(gra, okno, x, y);
  if (okno.PelnyEkran && regiony::ZamknijOkno.Zawiera(x, y)) okno.KursorReki = true;
}

}  // namespace

void MyszPrzesunieta(Gra& gra, StanOkna& okno, int x, int y) {
  Obsluz(gra, okno, [&] {
    okno.OstatniaMyszX = x;
    okno.OstatniaMyszY = y;
    Wskaz(gra, okno, x, y, true);
  });
}

void PodswietleniaPoZmianieEkranu(Gra& gra, StanOkna& okno) {
  const StanOkna::Widok teraz = WidokEkranu(gra.stan());
  if (okno.WidokPodswietlen == teraz) return;
  if (okno.WidokPodswietlen.ekran < 0) {
    okno.WidokPodswietlen = teraz;  // the first frame: the pointer has not been seen
    return;
  }
  RaportBledu(gra.skrzynka(), [&] { Wskaz(gra, okno, okno.OstatniaMyszX, okno.OstatniaMyszY, false); });
}

}  // namespace tarsel
