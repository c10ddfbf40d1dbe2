// What the players dialog decides, without widgets: the sorted name list and
// its selected row, the list page and the name page (adding or renaming),
// deleting with the choice of the next active player, choosing, and the
// rules that run whenever the dialog closes. The window shows this state and
// forwards the player's clicks and keys to it.
//
// The player file's operations may throw BladDanych; the operation then
// stops where it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/plik_graczy.h"
#include "data/rozmowa.h"

namespace tarsel {

// The longest name the dialog takes, in characters.
inline constexpr int MaksDlugoscNazwy = 30;

// The first MaksDlugoscNazwy characters of a UTF-8 name.
std::string PrzytnijNazwe(std::string_view nazwa);

enum class StronaGraczy { Lista = 0, Nazwa = 1 };
enum class TrybNazwy { Brak, Dodawanie, Poprawianie };

// How the dialog ended.
enum class WynikGraczy {
  Wybrano,    // a player was chosen (or the first one added)
  Zamknieto,  // left without choosing; the active player is set by the rules
  WyjdzZGry,  // no player, and the player confirmed leaving the game
};

class ListaGraczy {
 public:
  // brakGraczy: open directly on the name page for adding. The questions and
  // messages go through rozmowa (over the game's window it marks the box up).
  ListaGraczy(PlikGraczy& gracze, Rozmowa& rozmowa, bool brakGraczy = false);

  // Opening: the list page, the active player's row selected; straight to
  // adding when brakGraczy was given.
  void Otworz();

  // The list page's buttons and keys.
  void Dodaj();
  void Popraw();
  void Usun();
  void Wybierz();
  void ZaznaczWiersz(int wiersz);

  // The name page: the field's text (cut to MaksDlugoscNazwy characters),
  // confirm and cancel.
  void UstawNazwe(std::string_view nazwa);
  void Zatwierdz();
  void Anuluj();

  // The rules run on every close, also a refused one; the player file is
  // saved. False when the close is refused (no player and the player did not
  // confirm leaving).
  bool Zamknij();

  // Set by choosing: the window should close now.
  bool DoZamkniecia() const { return doZamkniecia_; }
  WynikGraczy Wynik() const;
  bool WyjdzZGry() const { return wyjdzZGry_; }

  StronaGraczy Strona() const { return strona_; }
  TrybNazwy Tryb() const { return tryb_; }
  const std::string& Nazwa() const { return nazwa_; }
  // The names in list order, and the selected row (-1 with no player).
  std::vector<std::string> Wiersze() const;
  int Zaznaczony() const { return zaznaczony_; }
  // Which of the list page's buttons are shown.
  bool PokazPopraw() const { return gracze_.IloscGraczy() > 0; }
  bool PokazUsun() const { return gracze_.IloscGraczy() >= 2; }
  bool PokazWybierz() const { return gracze_.IloscGraczy() > 0; }

 private:
  void Wypelnij();
  int Ostatni() const { return gracze_.IloscGraczy() - 1; }
  int IdWiersza(int wiersz) const;
  void Zaznacz(int idGracza);
  void Pokaz(std::string_view tekst);
  void NaListe();

  PlikGraczy& gracze_;
  Rozmowa& rozmowa_;
  bool brakGraczy_;

  StronaGraczy strona_ = StronaGraczy::Lista;
  TrybNazwy tryb_ = TrybNazwy::Brak;
  std::string nazwa_;
  int zaznaczony_ = -1;
  int idGraczaInit_ = 0;
  bool przyciskWybierz_ = false;  // the close in progress comes from choosing
  bool wybrano_ = false;
  bool doZamkniecia_ = false;
  bool wyjdzZGry_ = false;
};

}  // namespace tarsel
