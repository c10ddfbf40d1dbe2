/*
 * Moves a player's position between a Model and the saved-games XML: each of the Bok rows of the
 * Plansza layer and of the notes is one row element X_<x> under the player's PLANSZA or NOTATKI,
 * joined and split by the wiersz.h helpers.
 */
#include "data/zapisy.h"

#include "data/liczby.h"
#include "data/lista_plansz.h"
#include "data/wiersz.h"
#include "data/zapytania.h"

namespace tarsel {

void PlikZapisow::WybierzZapisy(bool latwy, bool sredni, bool trudny) {
  Wybierz(ZapytanieTrudnosci(latwy, sredni, trudny), PozycjiListy);
}

void PlikZapisow::ZapiszPlansze(int pozycja, int gracz, const Model& m) {
  const pugi::xml_node rekord = RekordDoZapisu(pozycja, gracz);
  const pugi::xml_node plansza = ZapewnijElement(rekord, "PLANSZA");
  const pugi::xml_node notatki = ZapewnijElement(rekord, "NOTATKI");
  for (int x = 0; x < Bok; ++x) {
    Wiersz cyfry;
    // Token y of row x is cell [x][y]; givens are written as well.
    for (int y = 0; y < Bok; ++y) cyfry[y] = TekstPola(m.Plansza[x][y]);
    ZapiszWiersz(plansza, x, PolaczWiersz(cyfry));
    ZapiszWiersz(notatki, x, PolaczWiersz(m.Notatki[x]));
  }
  Zapisz();
}

void PlikZapisow::WczytajZapisanaPlansze(int pozycja, int gracz, Model& m) const {
  const pugi::xml_node rekord = RekordGracza(Sudoku(pozycja), gracz);
  const pugi::xml_node plansza = PierwszyPotomek(rekord, "PLANSZA");
  const pugi::xml_node notatki = PierwszyPotomek(rekord, "NOTATKI");
  // Works on copies, so m changes only after every cell has passed; starting from m.Plansza keeps
  // the givens' digits, which are skipped below.
  Warstwa<int> cyfry = m.Plansza;
  Warstwa<std::string> teksty;
  for (int x = 0; x < Bok; ++x) {
    const Wiersz wiersz = PodzielWiersz(CzytajWiersz(plansza, x));
    for (int y = 0; y < Bok; ++y) {
      if (m.Stale[x][y] != 0) continue;
      const auto blad = [&](const std::string& tekst) {
        return BladDanych("Zapisana plansza na pozycji " + TekstCalkowitej(pozycja) + ", PLANSZA/" +
                          NazwaWiersza(x) + ", pole " + TekstCalkowitej(y) + ": " + tekst);
      };
      try {
        cyfry[x][y] = WartoscPola(wiersz[y]);
      } catch (const BladDanych& b) {
        // Rethrown with the position, the row and the cell index, so the message says where the
        // bad token is.
        throw blad(b.what());
      }
      if (cyfry[x][y] < 0 || cyfry[x][y] > 9)
        throw blad("wartość " + TekstCalkowitej(cyfry[x][y]) + " nie jest cyfrą od 0 do 9.");
    }
    // Notes are read for every cell, givens included, and replace each row whole.
    teksty[x] = PodzielWiersz(CzytajWiersz(notatki, x));
  }
  m.Plansza = cyfry;
  m.Notatki = teksty;
}

}  // namespace tarsel
