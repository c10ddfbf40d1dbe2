#include "ui/klawiatura.h"

#include "game/raport_bledu.h"
#include "ui/polecenia_okna.h"

namespace tarsel {

namespace {

bool* TrzymanaLitera(StanOkna& okno, int klawisz) {
  switch (klawisz) {
    case Qt::Key_Z:
      return &okno.TrzymaZ;
    case Qt::Key_Y:
      return &okno.TrzymaY;
    case Qt::Key_S:
      return &okno.TrzymaS;
    case Qt::Key_P:
      return &okno.TrzymaP;
    default:
      return nullptr;
  }
}

// The list requests, cleared on release.
bool ZadanieListyKlawisza(int klawisz, ZadanieListy& z) {
  switch (klawisz) {
    case Qt::Key_PageDown:
      z = ZadanieListy::StronaWDol;
      return true;
    case Qt::Key_PageUp:
      z = ZadanieListy::StronaWGore;
      return true;
    case Qt::Key_Home:
      z = ZadanieListy::Poczatek;
      return true;
    case Qt::Key_End:
      z = ZadanieListy::Koniec;
      return true;
    default:
      return false;
  }
}

// One step of a three-value cycle: +1 forward, -1 back; a value outside
// the cycle counts as 0.
int Krok3(int wartosc, int krok) {
  if (wartosc < 0 || wartosc > 2) wartosc = 0;
  return (wartosc + krok + 3) % 3;
}

void Wcisniety(Gra& gra, StanOkna& okno, Polecenia& polecenia, int klawisz, Qt::KeyboardModifiers mod) {
  StanGry& s = gra.stan();
  const bool plansza = s.EkranWyboru == 0;
  const bool ctrl = mod.testFlag(Qt::ControlModifier);
  switch (klawisz) {
    case Qt::Key_Left:
      UstawBit(okno.ZadanieKlawisza, Kierunek::Lewo, true);
      break;
    case Qt::Key_Right:
      UstawBit(okno.ZadanieKlawisza, Kierunek::Prawo, true);
      break;
    case Qt::Key_Up:
      UstawBit(okno.ZadanieKlawisza, Kierunek::Gora, true);
      break;
    case Qt::Key_Down:
      UstawBit(okno.ZadanieKlawisza, Kierunek::Dol, true);
      break;
    case Qt::Key_Control:
      okno.TrybNotatek = true;
      break;
    default:
      break;
  }
  if (ZadanieListy z; ZadanieListyKlawisza(klawisz, z)) UstawBit(okno.ZadanieListyBity, z, true);
  if (bool* litera = TrzymanaLitera(okno, klawisz)) *litera = true;
  if (klawisz == Qt::Key_Escape && s.MenuRozwiniete) ZwinMenuGry(s);
  if (plansza && klawisz == Qt::Key_N) {
    if (ctrl)
      PolecenieNowaGra(gra);
    else
      PolecenieOdNowa(gra);
    return;
  }
  if (plansza && ctrl && klawisz == Qt::Key_O) {
    PolecenieWczytaj(gra, polecenia);
    return;
  }
  switch (klawisz) {
    case Qt::Key_F1:
      OtworzOknoPaska(gra, OknoPaska::Pomoc, polecenia);
      break;
    case Qt::Key_F2:
      if (plansza) s.MenuRozwiniete = true;
      break;
    case Qt::Key_F3:
      OtworzOknoPaska(gra, OknoPaska::Gracze, polecenia);
      break;
    case Qt::Key_F4:
      if (!mod.testFlag(Qt::AltModifier)) OtworzOknoPaska(gra, OknoPaska::Ustawienia, polecenia);
      break;
    case Qt::Key_F5:
      OtworzOknoPaska(gra, OknoPaska::Tajemnice, polecenia);
      break;
    case Qt::Key_F6:
      OtworzOknoPaska(gra, OknoPaska::Komunikat, polecenia);
      break;
    case Qt::Key_F10:
      polecenia.ZamknijOkno();
      break;
    default:
      break;
  }
}

// The board screen's characters with the game menu closed.
void ZnakNaPlanszy(Gra& gra, const StanOkna& okno, Polecenia& polecenia, char32_t znak, bool ctrl) {
  StanGry& s = gra.stan();
  switch (znak) {
    case U'd':
    case U'D':
      polecenia.okienko_drukuj_opcje(1);
      break;
    case U'h':
    case U'H':
      gra.PrzelaczPodpowiedzi();
      break;
    case U'k':
    case U'K':
      gra.PrzelaczKonflikty();
      break;
    default:
      break;
  }
  // Any character repeats the held letter's command.
  const bool czynna = PlanszaCzynna(gra, okno);
  if (okno.TrzymaZ && ctrl && s.MoznaCofnac && czynna) gra.Cofnij();
  if (okno.TrzymaY && ctrl && s.MoznaPowtorzyc && czynna) gra.Powtorz();
  if (okno.TrzymaS && ctrl && czynna) gra.ZapiszGre();
  if (okno.TrzymaP && s.WGrze()) s.Pauza = !s.Pauza;
}

void ZnakNaWyborze(Gra& gra, StanOkna& okno, char32_t znak, int krok) {
  const StanGry& s = gra.stan();
  if (krok != 0) gra.UstawPoziom(Krok3(gra.Trudnosc(), krok));
  if (znak == U'\r') OtworzWybrana(gra, okno);
  if (!s.MenuRozwiniete && znak >= U'0' && znak <= U'9') gra.WybierzRodzaj(static_cast<int>(znak - U'0') + 1);
}

void Wpisany(Gra& gra, StanOkna& okno, Polecenia& polecenia, char32_t znak, Qt::KeyboardModifiers mod) {
  const bool plansza = gra.stan().EkranWyboru == 0;
  if (znak == U'z' || znak == U'Z') polecenia.UruchomGre();
  const int krok = (znak == U'.' || znak == U'>') ? 1 : (znak == U',' || znak == U'<') ? -1 : 0;
  if (!plansza) {
    ZnakNaWyborze(gra, okno, znak, krok);
    return;
  }
  if (krok != 0) gra.Gracz().rodz_znakow = Krok3(gra.Gracz().rodz_znakow, krok);
  if (!gra.stan().MenuRozwiniete) ZnakNaPlanszy(gra, okno, polecenia, znak, mod.testFlag(Qt::ControlModifier));
}

}  // namespace

void KlawiszWcisniety(Gra& gra, StanOkna& okno, Polecenia& polecenia, int klawisz, Qt::KeyboardModifiers mod) {
  RaportBledu(gra.rozmowa(), [&] { Wcisniety(gra, okno, polecenia, klawisz, mod); });
}

void ZnakWpisany(Gra& gra, StanOkna& okno, Polecenia& polecenia, char32_t znak, Qt::KeyboardModifiers mod) {
  RaportBledu(gra.rozmowa(), [&] { Wpisany(gra, okno, polecenia, znak, mod); });
}

void KlawiszZwolniony(const Gra& gra, StanOkna& okno, int klawisz) {
  if (klawisz == Qt::Key_Control) okno.TrybNotatek = false;
  if (bool* litera = TrzymanaLitera(okno, klawisz)) *litera = false;
  if (ZadanieListy z; ZadanieListyKlawisza(klawisz, z)) UstawBit(okno.ZadanieListyBity, z, false);
  int v = -1;
  if (klawisz >= Qt::Key_0 && klawisz <= Qt::Key_9) v = klawisz - Qt::Key_0;
  if (klawisz == Qt::Key_Delete || klawisz == Qt::Key_Backspace || klawisz == Qt::Key_Space) v = 0;
  if (klawisz >= Qt::Key_A && klawisz <= Qt::Key_I && gra.Gracz().rodz_znakow == 1) v = klawisz - Qt::Key_A + 1;
  if (v >= 0) okno.ZadanieCyfry = static_cast<std::uint16_t>(okno.ZadanieCyfry | (1u << v));
}

}  // namespace tarsel
