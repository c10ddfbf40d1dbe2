// A record file of the current kind held whole in memory, with the SUDOKU
// elements selected from it. A position is an index into that selection;
// because the record files keep the board file's order, one position
// addresses the same board in the board file and in both record files.
#pragma once

#include <climits>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "data/foldery.h"
#include "data/pliki_gry.h"
#include "data/xml.h"
#include "data/zapis.h"

namespace tarsel {

// The first nodes the query selects relative to the document element, at
// most najwiecej of them; none while the document is empty.
std::vector<pugi::xml_node> WybierzSudoku(const DokumentXml& dokument, const std::string& zapytanie,
                                          int najwiecej = INT_MAX);

// The SUDOKU at pozycja; BladDanych when there is none.
pugi::xml_node SudokuNaPozycji(const std::vector<pugi::xml_node>& wybrane, int pozycja,
                               const std::filesystem::path& plik);

// The player's record of a board: the first child of sudoku, from the
// second child on, whose NR_GRACZA (0 when absent or empty) is gracz; a
// null node when there is none.
// A NR_GRACZA that is not an integer throws BladDanych.
pugi::xml_node RekordGracza(pugi::xml_node sudoku, int gracz);

// The player's record of a board, a new GRACZ appended as the last child of
// sudoku when there is none; its NR_GRACZA := gracz.
pugi::xml_node ZapewnijRekordGracza(pugi::xml_node sudoku, int gracz);

// ZapewnijRekordGracza for the board at pozycja, about to be written. A write
// replaces the content of the record's elements, so a record that holds a
// board of the selection is refused with BladDanych, nothing changed.
pugi::xml_node RekordGraczaDoZapisu(const std::vector<pugi::xml_node>& wybrane, int pozycja, int gracz,
                                    const std::filesystem::path& plik);

using JestLiczba = bool (*)(std::string_view nazwa);

// Which elements the game reads as numbers in a record file of this role,
// and which of them say which board it is (taken from the board file).
JestLiczba LiczbyPliku(PlikGry plik);
bool LiczbaPlanszy(std::string_view nazwa);

template <typename D>
class PlikRekordow {
 public:
  const D& Dokument() const { return dokument_; }
  const std::vector<pugi::xml_node>& Wybrane() const { return wybrane_; }
  int LiczbaWybranych() const { return static_cast<int>(wybrane_.size()); }
  // Why the last open found the file damaged (empty when it did not parse or
  // was not damaged).
  const std::string& Powod() const { return powod_; }
  // The files moved aside by the repairs since the last call; the list is
  // emptied.
  Odlozone WezOdlozone() { return std::exchange(odlozone_, {}); }

 protected:
  explicit PlikRekordow(PlikGry plik) : plik_(plik) {}

  // Opens Gra/nazwa; the previous selection is dropped. A file with a
  // number that cannot be read counts as damaged: the document is left
  // empty and Powod() says why. When only the players' records hold such
  // numbers, the repair writes the file with them emptied (they read as
  // their defaults) in place of a new one. Without sprawdzLiczby the numbers
  // are not looked at (for a caller that only queries the file).
  StatusOtwarcia Otworz(const Foldery& foldery, const std::string& nazwa, bool sprawdzLiczby = true) {
    wybrane_.clear();
    powod_.clear();
    poprawiony_.clear();
    sciezka_ = FolderGry(foldery) / nazwa;
    StatusOtwarcia status = OtworzPlikXml(FolderGry(foldery), nazwa, dokument_);
    const JestLiczba liczby = LiczbyPliku(plik_);
    if (status == Otwarty && sprawdzLiczby) {
      if (const pugi::xml_node zla = PierwszaNieczytelnaLiczba(dokument_.Korzen(), liczby)) {
        powod_ = OpisNieczytelnejLiczby(zla);
        if (!PierwszaNieczytelnaLiczba(dokument_.Korzen(), LiczbaPlanszy)) {
          WyczyscNieczytelneLiczby(dokument_.Korzen(), liczby);
          poprawiony_ = TekstDokumentu(dokument_);
        }
        dokument_.Drzewo().reset();
        status = UszkodzonyPlik;
      }
    }
    return status;
  }

  // NaprawPlikGry for this role's file of the kind, reopening it; the files
  // moved aside are added to Odlozone().
  void Napraw(const Foldery& foldery, int rodzaj, StatusOtwarcia status) {
    const Odlozone nowe =
        NaprawPlikGry(foldery, plik_, rodzaj, status, [&] { return Otworz(foldery, NazwaPlikuGry(plik_, rodzaj)); },
                      powod_, poprawiony_);
    odlozone_.insert(odlozone_.end(), nowe.begin(), nowe.end());
  }

  void Wybierz(const std::string& zapytanie, int najwiecej = INT_MAX) {
    wybrane_ = WybierzSudoku(dokument_, zapytanie, najwiecej);
  }

  pugi::xml_node Sudoku(int pozycja) const { return SudokuNaPozycji(wybrane_, pozycja, sciezka_); }

  pugi::xml_node RekordDoZapisu(int pozycja, int gracz) {
    return RekordGraczaDoZapisu(wybrane_, pozycja, gracz, sciezka_);
  }

  // Saves the document to the file it was opened from.
  void Zapisz() const { ZapiszDokument(dokument_, sciezka_); }

  D dokument_;

 private:
  PlikGry plik_;
  std::filesystem::path sciezka_;
  std::vector<pugi::xml_node> wybrane_;
  std::string powod_;
  std::string poprawiony_;  // the damaged file with its unreadable numbers emptied
  Odlozone odlozone_;
};

}  // namespace tarsel
