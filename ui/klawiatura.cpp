/*
 * Turns Qt key events into game commands and frame requests. Key down ends a running explanation,
 * records Ctrl, sets the move, list and held-letter flags, marks a value as pressed, then runs the
 * first matching press command. The typed character runs its own command and, on the board with
 * the menu closed, repeats the commands of the held letters. Key up turns a recorded value press
 * into a digit or note request. All of them look keys up in the shared table by moment, screen and
 * Ctrl, and keep their state in StanOkna, which KlawiszeOdczytane partly resets.
 */
#include "ui/klawiatura.h"

#include "ui/klawisze_gry.h"
#include "ui/obsluga.h"
#include "ui/polecenia_okna.h"

namespace tarsel {

namespace {

// EkranWyboru 0 means the board; any other value means the selection screen, given as the screen
// bits the table uses.
std::uint8_t Ekran(const Gra& gra) { return gra.stan().EkranWyboru == 0 ? NaPlanszy : NaWyborze; }

// The held flag of a held letter's action.
bool& TrzymanaLitera(StanOkna& okno, Dzialanie d) {
  // Pauza and any other action fall to TrzymaP; both callers pass only actions for which Trzymana
  // holds.
  switch (d) {
    case Dzialanie::Cofnij:
      return okno.TrzymaZ;
    case Dzialanie::Powtorz:
      return okno.TrzymaY;
    case Dzialanie::Zapisz:
      return okno.TrzymaS;
    default:
      return okno.TrzymaP;
  }
}

// One step of a three-value cycle: +1 forward, -1 back; a value outside
// the cycle counts as 0.
int Krok3(int wartosc, int krok) {
  // The +3 keeps the sum non-negative for a step back: 0 with -1 gives (0-1+3)%3 = 2, and 2 with
  // +1 gives (2+1+3)%3 = 0.
  if (wartosc < 0 || wartosc > 2) wartosc = 0;
  return (wartosc + krok + 3) % 3;
}

// The requests and the held letters go down and up with their keys whatever
// the screen and Ctrl: the frame and the characters typed decide what they do.
void UstawKlawisz(StanOkna& okno, int klawisz, bool wcisniety) {
  for (const KlawiszGry& k : KlawiszeGry()) {
    // Only press-moment entries count, and every matching entry is applied, not just the first.
    if (k.chwila != Chwila::Wcisniecie || !k.Ma(klawisz)) continue;
    // A move is only set here, and its release leaves it for the frame to take, so a tap made
    // wholly between two frames still moves once.
    if (k.dzialanie == Dzialanie::Ruch && wcisniety) UstawBit(okno.ZadanieKlawisza, Kierunek(k.argument), true);
    // A list request follows the key: set on press, cleared on release.
    if (k.dzialanie == Dzialanie::Lista) UstawBit(okno.ZadanieListyBity, ZadanieListy(k.argument), wcisniety);
    if (Trzymana(k.dzialanie)) TrzymanaLitera(okno, k.dzialanie) = wcisniety;
  }
}

// The value a key stands for on the board, -1 for none; the letters A..I
// only while the player's symbols are letters.
int WartoscKlawisza(const Gra& gra, int klawisz) {
  // rodz_znakow 1 is the letter mode; in any other mode the A..I entries are skipped and those
  // keys give -1.
  const bool litery = gra.Gracz().rodz_znakow == 1;
  // Release entries in table order: a key's entry without Ctrl comes before its Ctrl twin and
  // gives the same value, e.g. Key_7 gives 1 + (Key_7 - Key_1) = 7 and Delete gives 0.
  const KlawiszGry* k = ZnajdzKlawisz(Chwila::Zwolnienie, klawisz, [&](const KlawiszGry& g) {
    return litery || (g.dzialanie != Dzialanie::WartoscLitery && g.dzialanie != Dzialanie::NotatkaLitery);
  });
  return k != nullptr ? k->Wartosc(klawisz) : -1;
}

// Move, list and held-letter entries also reach here and fall to default, since UstawKlawisz
// already set their flags.
void Polecenie(Gra& gra, StanOkna& okno, Polecenia& polecenia, const KlawiszGry& k) {
  switch (k.dzialanie) {
    case Dzialanie::ZwinMenu:
      // Esc only collapses a menu that is open.
      if (okno.MenuRozwiniete) ZwinMenuGry(okno);
      break;
    case Dzialanie::OdNowa:
      PolecenieOdNowa(gra, okno);
      break;
    case Dzialanie::NowaGra:
      PolecenieNowaGra(gra, okno);
      break;
    case Dzialanie::Wczytaj:
      PolecenieWczytaj(gra, okno, polecenia);
      break;
    case Dzialanie::OknoPaska:
      OtworzOknoPaska(okno, OknoPaska(k.argument), polecenia);
      break;
    case Dzialanie::MenuGry:
      okno.MenuRozwiniete = true;
      break;
    case Dzialanie::Zamknij:
      polecenia.ZamknijOkno();
      break;
    default:
      break;
  }
}

// Any key but the explanation's own and the modifiers ends the explanation.
bool KlawiszKonczyWyjasnienie(int klawisz) {
  // Modifier keys alone never end an explanation, so Ctrl or Shift can be pressed while one is
  // shown.
  if (klawisz == Qt::Key_Control || klawisz == Qt::Key_Shift || klawisz == Qt::Key_Alt || klawisz == Qt::Key_AltGr ||
      klawisz == Qt::Key_Meta)
    return false;
  // Key_W, the explanation's own character, is matched as a key code; any key with no Wyjasnij
  // entry ends it.
  return ZnajdzKlawisz(Chwila::Znak, klawisz, [](const KlawiszGry& k) { return k.dzialanie == Dzialanie::Wyjasnij; }) ==
         nullptr;
}

void Wcisniety(Gra& gra, StanOkna& okno, Polecenia& polecenia, int klawisz, Qt::KeyboardModifiers mod) {
  // Done first, so the key's own command acts on a game whose explanation has ended.
  if (KlawiszKonczyWyjasnienie(klawisz)) gra.ZakonczWyjasnienie();
  // Ctrl as the event has it: a release taken by another window is forgotten.
  okno.TrybNotatek = klawisz == Qt::Key_Control || mod.testFlag(Qt::ControlModifier);
  UstawKlawisz(okno, klawisz, true);
  // Here a value is only marked pressed; KlawiszZwolniony turns it into a request, and
  // WcisnieteZCtrl keeps whether Ctrl was down at this press.
  if (const int v = WartoscKlawisza(gra, klawisz); v >= 0) {
    UstawBit(okno.WcisnieteWartosci, v, true);
    UstawBit(okno.WcisnieteZCtrl, v, okno.TrybNotatek);
  }
  const bool alt = mod.testFlag(Qt::AltModifier);
  const std::uint8_t ekran = Ekran(gra);
  const KlawiszGry* k = ZnajdzKlawisz(Chwila::Wcisniecie, klawisz, [&](const KlawiszGry& g) {
    // Ctrl must fit the entry and the entry must act on this screen; with Alt held the bezAlt
    // entry (F4) is skipped, so Alt+F4 matches nothing here.
    return g.PasujeCtrl(mod.testFlag(Qt::ControlModifier)) && (g.ekrany & ekran) && !(g.bezAlt && alt);
  });
  if (k != nullptr) Polecenie(gra, okno, polecenia, *k);
}

// A character's own command.
void Znak(Gra& gra, StanOkna& okno, Polecenia& polecenia, const KlawiszGry& k, int kod) {
  // These four act even while the game menu is open.
  switch (k.dzialanie) {
    case Dzialanie::Uruchom:
      polecenia.UruchomGre();
      break;
    case Dzialanie::Znaki:
      // Symbols step through 0..2: from 2, a '.' gives 0.
      gra.Gracz().rodz_znakow = Krok3(gra.Gracz().rodz_znakow, k.argument);
      break;
    case Dzialanie::Poziom:
      gra.UstawPoziom(Krok3(gra.Trudnosc(), k.argument));
      break;
    case Dzialanie::Graj:
      OtworzWybrana(gra, okno);
      break;
    default:
      break;
  }
  // With the game menu open the board commands below are skipped.
  if (okno.MenuRozwiniete) return;
  switch (k.dzialanie) {
    case Dzialanie::Rodzaj:
      // In the 0–9 entry Key_0 gives kind 1 and Key_9 gives kind 10.
      gra.WybierzRodzaj(k.Wartosc(kod));
      break;
    case Dzialanie::Drukuj:
      polecenia.okienko_drukuj_opcje(1);
      break;
    case Dzialanie::Podpowiedzi:
      gra.PrzelaczPodpowiedzi();
      break;
    case Dzialanie::Konflikty:
      gra.PrzelaczKonflikty();
      break;
    case Dzialanie::Wyjasnij:
      if (PlanszaCzynna(gra, okno)) gra.Wyjasnij();
      break;
    default:
      break;
  }
}

// Any character on the board repeats the commands of the held letters.
void PowtorzTrzymane(Gra& gra, StanOkna& okno, bool ctrl) {
  // Read once, before any repeated command runs.
  const bool czynna = PlanszaCzynna(gra, okno);
  for (const KlawiszGry& k : KlawiszeGry()) {
    // Each entry's Ctrl rule must fit: Ctrl+Z, Ctrl+Y and Ctrl+S need Ctrl, while P repeats either
    // way.
    if (!Trzymana(k.dzialanie) || !TrzymanaLitera(okno, k.dzialanie) || !k.PasujeCtrl(ctrl)) continue;
    switch (k.dzialanie) {
      case Dzialanie::Cofnij:
        if (gra.MoznaCofnac() && czynna) gra.Cofnij();
        break;
      case Dzialanie::Powtorz:
        if (gra.MoznaPowtorzyc() && czynna) gra.Powtorz();
        break;
      case Dzialanie::Zapisz:
        if (czynna) gra.ZapiszGre();
        break;
      default:
        // Pauza, the only other held action, toggles even when the board is not active.
        gra.PrzelaczPauze();
        break;
    }
  }
}

void Wpisany(Gra& gra, StanOkna& okno, Polecenia& polecenia, char32_t znak, Qt::KeyboardModifiers mod) {
  const bool ctrl = mod.testFlag(Qt::ControlModifier);
  const std::uint8_t ekran = Ekran(gra);
  // A control character such as 0x1A maps to 0 and matches no entry, yet it still repeats the held
  // letters below.
  const int kod = KodZnaku(znak);
  const KlawiszGry* k =
      ZnajdzKlawisz(Chwila::Znak, kod, [&](const KlawiszGry& g) { return g.PasujeCtrl(ctrl) && (g.ekrany & ekran); });
  if (k != nullptr) Znak(gra, okno, polecenia, *k, kod);
  if (ekran == NaPlanszy && !okno.MenuRozwiniete) PowtorzTrzymane(gra, okno, ctrl);
}

}  // namespace

void KlawiszWcisniety(Gra& gra, StanOkna& okno, Polecenia& polecenia, int klawisz, Qt::KeyboardModifiers mod) {
  Obsluz(gra, okno, [&] { Wcisniety(gra, okno, polecenia, klawisz, mod); });
}

void ZnakWpisany(Gra& gra, StanOkna& okno, Polecenia& polecenia, char32_t znak, Qt::KeyboardModifiers mod) {
  Obsluz(gra, okno, [&] { Wpisany(gra, okno, polecenia, znak, mod); });
}

void KlawiszZwolniony(const Gra& gra, StanOkna& okno, int klawisz) {
  // Only the release of Ctrl itself clears note mode.
  if (klawisz == Qt::Key_Control) okno.TrybNotatek = false;
  UstawKlawisz(okno, klawisz, false);
  const int v = WartoscKlawisza(gra, klawisz);
  // A release whose press was never recorded, for example because the press went to another
  // window, requests nothing.
  if (v < 0 || !MaBit(okno.WcisnieteWartosci, v)) return;
  // Each released value adds its bit, so several can pile up before a frame; the frame applies the
  // highest.
  UstawBit(okno.ZadanieCyfry, v, true);
  UstawBit(okno.ZadanieNotatek, v, MaBit(okno.WcisnieteZCtrl, v));
  UstawBit(okno.WcisnieteWartosci, v, false);
  UstawBit(okno.WcisnieteZCtrl, v, false);
}

void KlawiszeOdczytane(StanOkna& okno, Qt::KeyboardModifiers mod) {
  okno.TrybNotatek = mod.testFlag(Qt::ControlModifier);
  okno.TrzymaZ = okno.TrzymaY = okno.TrzymaS = okno.TrzymaP = false;
  // Presses from before the keyboard came back are dropped, so their releases request nothing.
  okno.WcisnieteWartosci = 0;
  okno.WcisnieteZCtrl = 0;
}

}  // namespace tarsel
