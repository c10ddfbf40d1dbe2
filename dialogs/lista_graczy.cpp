/*
 * Carries out the players dialog's decisions over PlikGraczy. The rows are the file's helper list
 * as SortujListeGraczy orders it, and the selection is kept as a row index. IdWiersza turns a row
 * into a player id. Any change to the file is followed by refilling the list and selecting by id,
 * because sorting can move rows. Zamknij settles the active player and saves the file.
 */
#include "dialogs/lista_graczy.h"

#include <algorithm>

#include "game/teksty.h"

namespace tarsel {

std::string PrzytnijNazwe(std::string_view nazwa) {
  int znaki = 0;
  for (std::size_t i = 0; i < nazwa.size(); ++i) {
    // UTF-8 continuation bytes start with the bits 10, so only lead bytes are counted as
    // characters. At the 31st lead byte the name is cut just before it, and no character is ever
    // split.
    const bool poczatekZnaku = (static_cast<unsigned char>(nazwa[i]) & 0xC0) != 0x80;
    if (poczatekZnaku && ++znaki > MaksDlugoscNazwy) return std::string(nazwa.substr(0, i));
  }
  return std::string(nazwa);
}

ListaGraczy::ListaGraczy(PlikGraczy& gracze, Rozmowa& rozmowa, bool brakGraczy)
    : gracze_(gracze), rozmowa_(rozmowa), brakGraczy_(brakGraczy) {}

void ListaGraczy::Otworz() {
  strona_ = StronaGraczy::Lista;
  tryb_ = TrybNazwy::Brak;
  przyciskWybierz_ = false;
  wybrano_ = false;
  doZamkniecia_ = false;
  wyjdzZGry_ = false;
  idGraczaInit_ = gracze_.IDGracza();
  Wypelnij();
  Zaznacz(gracze_.IDGracza());
  if (brakGraczy_) Dodaj();
}

void ListaGraczy::Wypelnij() { gracze_.SortujListeGraczy(Ostatni()); }

int ListaGraczy::IdWiersza(int wiersz) const {
  return gracze_.ListaPomocnicza()[static_cast<std::size_t>(wiersz)].id_gracza;
}

void ListaGraczy::Zaznacz(int idGracza) {
  // Finds the row of the player id in the sorted list; with no players the selection becomes -1.
  zaznaczony_ = gracze_.IloscGraczy() > 0 ? gracze_.IndeksGracza(idGracza, Ostatni()) : -1;
}

void ListaGraczy::ZaznaczWiersz(int wiersz) {
  // A row outside the list is clamped to the first or last row; with no players the selection
  // stays as it is.
  if (gracze_.IloscGraczy() > 0) zaznaczony_ = std::clamp(wiersz, 0, Ostatni());
}

std::vector<std::string> ListaGraczy::Wiersze() const {
  std::vector<std::string> w;
  for (int i = 0; i <= Ostatni(); ++i) w.push_back(gracze_.ListaPomocnicza()[static_cast<std::size_t>(i)].nazwa);
  return w;
}

void ListaGraczy::Pokaz(std::string_view tekst) { rozmowa_.PokazKomunikat(std::string(tekst), ZnakBrak); }

void ListaGraczy::NaListe() {
  tryb_ = TrybNazwy::Brak;
  strona_ = StronaGraczy::Lista;
}

void ListaGraczy::Dodaj() {
  tryb_ = TrybNazwy::Dodawanie;
  nazwa_.clear();
  strona_ = StronaGraczy::Nazwa;
}

void ListaGraczy::Popraw() {
  if (zaznaczony_ < 0) return;
  tryb_ = TrybNazwy::Poprawianie;
  nazwa_ = gracze_.ListaPomocnicza()[static_cast<std::size_t>(zaznaczony_)].nazwa;
  strona_ = StronaGraczy::Nazwa;
}

void ListaGraczy::UstawNazwe(std::string_view nazwa) { nazwa_ = PrzytnijNazwe(nazwa); }

void ListaGraczy::Zatwierdz() {
  if (tryb_ == TrybNazwy::Brak) return;
  // A name of spaces only counts as none: the player file could not keep it
  // (an element holding only white space reads back empty).
  if (nazwa_.find_first_not_of(" \t") == std::string::npos) {
    Pokaz(teksty::NieWpisanoImienia);
    return;
  }
  if (tryb_ == TrybNazwy::Dodawanie) {
    // A name already in the file is refused with a message, and the name page stays open.
    if (gracze_.CzyGraczIstnieje(nazwa_, Ostatni())) {
      Pokaz(teksty::GraczIstnieje);
      return;
    }
    gracze_.DodajGracza(nazwa_);
    Wypelnij();
    Zaznacz(gracze_.IDGracza());
    NaListe();
    // The first player ever added is chosen at once, which also asks the dialog to close.
    if (gracze_.IloscGraczy() == 1) Wybierz();
    return;
  }
  if (zaznaczony_ < 0) return;
  const int n = IdWiersza(zaznaczony_);
  // A rename writes the name into the player's record and saves that player. The row is then found
  // again by id, since the new name can sort elsewhere.
  gracze_.Gracz(n).nazwa = nazwa_;
  gracze_.ZapiszGracza(n);
  Wypelnij();
  Zaznacz(n);
  NaListe();
}

void ListaGraczy::Anuluj() { NaListe(); }

void ListaGraczy::Usun() {
  // The last player can never be deleted, and the Usun button is hidden below two players.
  if (gracze_.IloscGraczy() < 2 || zaznaczony_ < 0) return;
  if (!rozmowa_.Pytanie(std::string(teksty::CzyUsunacGracza))) return;
  const int i = zaznaczony_;
  const int n = IdWiersza(i);
  // The next active player is the row above, or row 1 when the top row goes. For example, deleting
  // row 0 of 3 picks row 1's player, and deleting row 2 also picks row 1. Both ids are read before
  // the rows shift.
  const int nowyAktywny = IdWiersza(i == 0 ? 1 : i - 1);
  gracze_.UsunGracza(n, nowyAktywny);
  Wypelnij();
  gracze_.UstawIDGracza(nowyAktywny);
  Zaznacz(nowyAktywny);
}

void ListaGraczy::Wybierz() {
  if (zaznaczony_ < 0) return;
  gracze_.UstawIDGracza(IdWiersza(zaznaczony_));
  gracze_.ZapiszAktywnegoGracza();
  przyciskWybierz_ = true;
  wybrano_ = true;
  doZamkniecia_ = true;
}

bool ListaGraczy::Zamknij() {
  bool mozna = true;
  if (!przyciskWybierz_) {
    if (gracze_.IloscGraczy() > 0) {
      // A changed active player, or one the file names but that does not
      // exist: the selected row plays (never the empty record).
      if (gracze_.IDGracza() != idGraczaInit_ || !gracze_.JestGraczem(gracze_.IDGracza())) {
        gracze_.UstawIDGracza(IdWiersza(zaznaczony_));
        gracze_.ZapiszAktywnegoGracza();
      }
    } else if (rozmowa_.Pytanie(std::string(teksty::CzyWyjscBezGracza))) {
      wyjdzZGry_ = true;
    } else {
      mozna = false;
    }
  }
  // The flags are reset even when the close is refused, so the next close runs the rules afresh.
  przyciskWybierz_ = false;
  doZamkniecia_ = false;
  gracze_.ZapiszPlikGraczy();
  return mozna;
}

WynikGraczy ListaGraczy::Wynik() const {
  // Leaving the game outranks a choice made earlier in the same session.
  if (wyjdzZGry_) return WynikGraczy::WyjdzZGry;
  return wybrano_ ? WynikGraczy::Wybrano : WynikGraczy::Zamknieto;
}

}  // namespace tarsel
