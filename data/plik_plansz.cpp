/*
 * Reads a kind's board file and turns one selected board into model layers. Opening or loading
 * drops the selection, WybierzPlansze selects boards by difficulty and WczytajPlansze reads a
 * selected board by position. The board's givens come from its own PLANSZA; the structure layers
 * come from the first element of each name under the root. Every field is parsed and range-checked
 * before the model is written.
 */
#include "data/plik_plansz.h"

#include <climits>

#include "data/wiersz.h"
#include "data/zapytania.h"

namespace tarsel {

namespace {

constexpr const char* PonownaInstalacja = ".\n\rProszę ponownie zainstalować grę.";
constexpr const char* NieCyfra = "nie jest cyfrą od 0 do 9";
constexpr const char* Ujemna = "nie może być ujemna";

// One layer of a board as it is read from its element.
struct Zrodlo {
  const char* nazwa;
  pugi::xml_node element;
  // Givens use 9; structure layers use INT_MAX, so only negative values fail.
  int najwiecej;           // values run from 0 to this
  const char* poZakresie;  // what a value outside the range is told
  Warstwa<int> wartosci{};
};

void Czytaj(Zrodlo& z, int pozycja) {
  for (int x = 0; x < Bok; ++x) {
    const Wiersz pola = PodzielWiersz(CzytajWiersz(z.element, x));
    for (int y = 0; y < Bok; ++y) {
      // Errors name the board position, layer, row and field, e.g. "Plansza na pozycji 3,
      // PLANSZA/<row>, pole 4: ...".
      const auto blad = [&](const std::string& tekst) {
        return BladDanych("Plansza na pozycji " + std::to_string(pozycja) + ", " + z.nazwa + "/" +
                          NazwaWiersza(x) + ", pole " + std::to_string(y) + ": " + tekst);
      };
      int wartosc = 0;
      try {
        wartosc = WartoscPola(pola[y]);
      } catch (const BladDanych& b) {
        // The parser's message is kept and the location put in front.
        throw blad(b.what());
      }
      if (wartosc < 0 || wartosc > z.najwiecej)
        throw blad("wartość " + std::to_string(wartosc) + " " + z.poZakresie + ".");
      z.wartosci[x][y] = wartosc;
    }
  }
}

}  // namespace

std::string TekstBrakuPlikuPlansz(const std::string& nazwa) {
  return "Nie można znaleźć pliku PLANSZY: " + nazwa + PonownaInstalacja;
}

std::string TekstUszkodzonegoPlikuPlansz(const std::string& nazwa) {
  return "Odczytano uszkodzony plik PLANSZY: " + nazwa + PonownaInstalacja;
}

StatusOtwarcia PlikPlansz::OtworzPlikPlansz(const std::filesystem::path& folderProgramu,
                                            const std::string& nazwa, Rozmowa& rozmowa) {
  // The old selection points into the old tree, so it is dropped before the document is replaced.
  wybrane_ = pugi::xpath_node_set();
  const StatusOtwarcia status = OtworzPlikXml(folderProgramu / "Plansza", nazwa, dokument_, TylkoDoOdczytu);
  if (status == BrakPliku)
    rozmowa.PokazKomunikat(TekstBrakuPlikuPlansz(nazwa), ZnakBlad);
  else if (status == UszkodzonyPlik)
    rozmowa.PokazKomunikat(TekstUszkodzonegoPlikuPlansz(nazwa), ZnakBlad);
  return status;
}

StatusOtwarcia PlikPlansz::WczytajTekstPlansz(std::string_view tresc) {
  wybrane_ = pugi::xpath_node_set();
  return WczytajTekstXml(tresc, dokument_, TylkoDoOdczytu);
}

void PlikPlansz::WybierzPlansze(bool latwy, bool sredni, bool trudny) {
  wybrane_ = pugi::xpath_node_set();
  const std::string zapytanie = ZapytanieTrudnosci(latwy, sredni, trudny);
  // An empty document keeps the empty selection, so LiczbaPlansz is 0.
  if (!dokument_.Pusty()) wybrane_ = WybierzWezly(dokument_.Korzen(), zapytanie);
}

void PlikPlansz::WczytajPlansze(int pozycja, Model& m) const {
  if (dokument_.Pusty()) throw BladDanych("Plik plansz nie jest wczytany.");
  if (pozycja < 0 || pozycja >= LiczbaPlansz())
    throw BladDanych("Nie ma planszy na pozycji " + std::to_string(pozycja) + " (wybranych plansz: " +
                     std::to_string(LiczbaPlansz()) + ").");

  // Positions follow the selection, which is in file order.
  const pugi::xml_node sudoku = wybrane_[pozycja].node();
  const pugi::xml_node korzen = dokument_.Korzen();
  Zrodlo zrodla[] = {
      {"PLANSZA", PierwszyPotomek(sudoku, "PLANSZA"), 9, NieCyfra},
      {"KWADRAT", PierwszyPotomek(korzen, "KWADRAT"), INT_MAX, Ujemna},
      {"STREFA", PierwszyPotomek(korzen, "STREFA"), INT_MAX, Ujemna},
      {"STREFA_DOD", PierwszyPotomek(korzen, "STREFA_DOD"), INT_MAX, Ujemna},
      {"STREFA_KOLOR", PierwszyPotomek(korzen, "STREFA_KOLOR"), INT_MAX, Ujemna},
  };
  // Every layer is read into its Zrodlo first, so an error leaves m untouched.
  for (Zrodlo& z : zrodla) Czytaj(z, pozycja);

  const auto& [plansza, kwadrat, strefa, strefaDod, strefaKolor] = zrodla;
  m.Plansza = plansza.wartosci;
  for (int x = 0; x < Bok; ++x)
    for (int y = 0; y < Bok; ++y) m.Stale[x][y] = plansza.wartosci[x][y] != 0 ? 1 : 0;
  m.Kwadrat = kwadrat.wartosci;
  m.Strefa = strefa.wartosci;
  m.StrefaDod = strefaDod.wartosci;
  m.StrefaKolor = strefaKolor.wartosci;
}

}  // namespace tarsel
