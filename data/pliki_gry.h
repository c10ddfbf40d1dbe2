// The record files of a kind, in the folder Gra of the user data folder:
// gra<N>.xml (statistics) and gra_tl<N>.xml (saved games). Both are derived
// from the board file Plansza/plansza<N>.xml of the program folder, so that
// their boards stand in its order, and rebuilt when missing or damaged.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "data/foldery.h"
#include "data/odlozone.h"
#include "data/xml.h"

namespace tarsel {

enum class PlikGry { Statystyki, Zapisy };

std::filesystem::path FolderGry(const Foldery& foldery);  // Danych/Gra

// "gra<N>.xml" or "gra_tl<N>.xml".
std::string NazwaPlikuGry(PlikGry plik, int rodzaj);

// gra<N>.xml from plansza<N>.xml: every SUDOKU below the document element
// keeps only its DANE children, each complete. Throws BladDanych when the
// board file is missing or damaged or the file cannot be written.
void UtworzPlikStatystyk(const Foldery& foldery, int rodzaj);

// gra_tl<N>.xml from plansza<N>.xml: in every SUDOKU the first DANE keeps
// only NR_PLANSZY and TRUDNOSC, then the SUDOKU keeps only its DANE
// children. Fails as UtworzPlikStatystyk.
void UtworzPlikZapisow(const Foldery& foldery, int rodzaj);

inline constexpr int RundyNaprawy = 3;

// Repairs the record file of the kind after it was opened with status:
// Otwarty does nothing. Otherwise the folder Gra is created when missing; a
// damaged file (UszkodzonyPlik) is moved aside with OdlozUszkodzony; a
// missing file is rebuilt. Rebuilding gra<N>.xml also rebuilds gra_tl<N>.xml
// empty, because the save counters and the saved positions must agree: the
// old gra_tl<N>.xml is kept aside (OdlozZachowany). Rebuilding gra_tl<N>.xml
// leaves gra<N>.xml alone. Then otworzPonownie is called and its status
// repaired in turn; powod is why the last open found the file damaged (the
// caller's, updated by otworzPonownie; empty: it does not parse). Returns
// the files moved aside. A damaged file whose mended text poprawiony is
// given (its unreadable values emptied) is moved aside and poprawiony takes
// its place instead of a new file. Throws BladDanych when a rebuild fails or
// the file does not open after RundyNaprawy rounds.
Odlozone NaprawPlikGry(const Foldery& foldery, PlikGry plik, int rodzaj, StatusOtwarcia status,
                       const std::function<StatusOtwarcia()>& otworzPonownie, const std::string& powod = {},
                       std::string poprawiony = {});

}  // namespace tarsel
