// The journal of an update on disk: what the move into place will do, written
// and flushed before the first change to the game folder, so that a start
// after a crash can finish or undo it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarsel {

struct PlanPodmiany {
  struct Plik {
    std::string sciezka;     // relative, '/'-separated
    bool zastepuje = false;  // an old file is there: it is kept as stare/<sciezka>
    bool operator==(const Plik&) const = default;
  };
  std::string wersja;                // the version moved in
  std::string program;               // the game program's file name, the last file moved
  std::vector<std::string> foldery;  // folders made, parents first
  std::vector<Plik> pliki;           // files moved, in order
  bool operator==(const PlanPodmiany&) const = default;
};

// One line a fact, tab-separated: "wersja", "program", a "folder" line for
// each folder made and a "plik" line for each file with its backup's name
// in the work folder ("stare/<path>", empty when the file is new).
std::string TekstPlanu(const PlanPodmiany& plan);

// The plan of that text; nullopt when a line is malformed, a path is not a
// safe relative one, or the program is not the last file.
std::optional<PlanPodmiany> CzytajPlan(std::string_view tekst);

}  // namespace tarsel
