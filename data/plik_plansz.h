// The board file of a kind, Plansza/plansza<N>.xml in the program folder:
// all boards of the kind, each with its givens (SUDOKU/PLANSZA), and the
// kind's structure (KWADRAT, STREFA, STREFA_DOD, STREFA_KOLOR), which is read
// from the first element of each name in the file whichever board holds it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "board/model.h"
#include "data/dokument.h"
#include "data/rozmowa.h"
#include "data/xml.h"

namespace tarsel {

// The loader's messages about a board file that is missing or damaged, with
// the request to reinstall the game.
std::string TekstBrakuPlikuPlansz(const std::string& nazwa);
std::string TekstUszkodzonegoPlikuPlansz(const std::string& nazwa);

class PlikPlansz {
 public:
  // Opens folderProgramu/Plansza/nazwa. When it is missing or damaged the
  // player is told to reinstall and the document is left empty. Either way
  // the previous selection is dropped.
  StatusOtwarcia OtworzPlikPlansz(const std::filesystem::path& folderProgramu,
                                  const std::string& nazwa, Rozmowa& rozmowa);

  // Takes the board file's content from memory, without a message; the
  // previous selection is dropped.
  StatusOtwarcia WczytajTekstPlansz(std::string_view tresc);

  // Selects the boards of the chosen difficulties, in file order; nothing
  // while the document is empty. With no difficulty chosen the query text is
  // malformed, and evaluating it throws BladDanych.
  void WybierzPlansze(bool latwy, bool sredni, bool trudny);

  int LiczbaPlansz() const { return static_cast<int>(wybrane_.size()); }

  // Loads the selected board at pozycja into Plansza, Stale, Kwadrat, Strefa,
  // StrefaDod and StrefaKolor; no other layer is touched. Everything is read
  // and checked first: on any error (no file loaded, no such position, a
  // token that is not an integer, a given outside 0..9, a negative code or
  // colour) it throws BladDanych and m is left as it was.
  void WczytajPlansze(int pozycja, Model& m) const;

  // Gives back the document and the selection: a board file's tree takes
  // more memory than everything else of a board in play.
  void Zamknij();

  const DokumentPlansz& Dokument() const { return dokument_; }
  const pugi::xpath_node_set& WybranePlansze() const { return wybrane_; }

 private:
  DokumentPlansz dokument_;
  pugi::xpath_node_set wybrane_;
};

}  // namespace tarsel
