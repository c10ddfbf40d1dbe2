/*
 * Selects board nodes from a record document by an XPath query and finds or creates a player's
 * record under one of them. WybierzSudoku turns the query result into the selection vector, and
 * every later call addresses a board by its index in that vector. SudokuNaPozycji checks that
 * index. RekordGracza and ZapewnijRekordGracza look up or append the record. RekordGraczaDoZapisu
 * runs both behind a guard against overwriting a selected board. LiczbyPliku picks the predicate
 * that tells which element names must hold integers in each kind of record file.
 */
#include "data/plik_rekordow.h"

#include <algorithm>

#include "data/liczby.h"
#include "data/rekord_statystyk.h"

namespace tarsel {

std::vector<pugi::xml_node> WybierzSudoku(const DokumentXml& dokument, const std::string& zapytanie,
                                          int najwiecej) {
  std::vector<pugi::xml_node> wybrane;
  if (dokument.Pusty()) return wybrane;
  const pugi::xpath_node_set wezly = WybierzWezly(dokument.Korzen(), zapytanie);
  // A negative najwiecej counts as 0. For example, najwiecej -5 gives no nodes, and 20 matches
  // with najwiecej 16 give the first 16.
  const std::size_t ile = std::min(wezly.size(), static_cast<std::size_t>(std::max(najwiecej, 0)));
  wybrane.reserve(ile);
  for (std::size_t i = 0; i < ile; ++i) wybrane.push_back(wezly[i].node());
  return wybrane;
}

namespace {

// Saved-games files are checked only for the board identifiers and NR_GRACZA.
bool LiczbaDanych(std::string_view nazwa) { return LiczbaPlanszy(nazwa) || nazwa == "NR_GRACZA"; }

bool LiczbaStatystyk(std::string_view nazwa) {
  // Every such name starts with one of these letters: most elements are passed at once.
  if (nazwa.empty() || std::string_view("NTCI").find(nazwa[0]) == std::string_view::npos) return false;
  // NR_GRACZA is in both lists; matching it twice changes nothing.
  return LiczbaDanych(nazwa) || std::any_of(std::begin(PolaRekordu), std::end(PolaRekordu),
                                            [&](const PoleRekordu& p) { return nazwa == p.nazwa; });
}

}  // namespace

bool LiczbaPlanszy(std::string_view nazwa) { return nazwa == "NR_PLANSZY" || nazwa == "TRUDNOSC"; }

// Any role other than Zapisy gets the statistics predicate.
JestLiczba LiczbyPliku(PlikGry plik) { return plik == PlikGry::Zapisy ? LiczbaDanych : LiczbaStatystyk; }

pugi::xml_node SudokuNaPozycji(const std::vector<pugi::xml_node>& wybrane, int pozycja,
                               const std::filesystem::path& plik) {
  // Both ends are rejected. With 3 boards selected, pozycja 3 or -1 throws.
  if (pozycja < 0 || pozycja >= static_cast<int>(wybrane.size()))
    throw BladDanych("Nie ma planszy na pozycji " + TekstCalkowitej(pozycja) + " w pliku " +
                     plik.filename().string() + " (wybranych plansz: " +
                     TekstCalkowitej(static_cast<int>(wybrane.size())) + ").");
  return wybrane[static_cast<std::size_t>(pozycja)];
}

pugi::xml_node RekordGracza(pugi::xml_node sudoku, int gracz) {
  // The scan starts at the second child, so the first child never counts as a record. A child with
  // no NR_GRACZA reads as 0 and so matches gracz 0.
  for (pugi::xml_node dziecko = sudoku.first_child().next_sibling(); dziecko; dziecko = dziecko.next_sibling())
    if (dziecko.type() == pugi::node_element && CzytajLiczbe(dziecko, "NR_GRACZA", 0) == gracz) return dziecko;
  return {};
}

pugi::xml_node ZapewnijRekordGracza(pugi::xml_node sudoku, int gracz) {
  pugi::xml_node rekord = RekordGracza(sudoku, gracz);
  if (!rekord) rekord = sudoku.append_child("GRACZ");
  // This is written for a found record too: a matched record with no NR_GRACZA, found for gracz 0,
  // ends up with NR_GRACZA "0".
  ZapiszLiczbe(rekord, "NR_GRACZA", gracz);
  return rekord;
}

pugi::xml_node RekordGraczaDoZapisu(const std::vector<pugi::xml_node>& wybrane, int pozycja, int gracz,
                                    const std::filesystem::path& plik) {
  const pugi::xml_node sudoku = SudokuNaPozycji(wybrane, pozycja, plik);
  // For each selected board, the loop climbs its ancestors. If the existing record is one of them,
  // writing into the record could remove that board, so it throws before anything changes. A newly
  // appended record holds nothing and needs no check.
  if (const pugi::xml_node rekord = RekordGracza(sudoku, gracz))
    for (const pugi::xml_node& s : wybrane)
      for (pugi::xml_node w = s.parent(); w; w = w.parent())
        if (w == rekord)
          throw BladDanych("Rekord gracza " + TekstCalkowitej(gracz) + " planszy na pozycji " +
                           TekstCalkowitej(pozycja) + " w pliku " + plik.filename().string() +
                           " zawiera inną planszę.");
  return ZapewnijRekordGracza(sudoku, gracz);
}

}  // namespace tarsel
