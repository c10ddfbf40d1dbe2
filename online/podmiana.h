// Puts an unpacked new version into the game folder so that a crash at any
// instant leaves one whole version. Everything happens in a work folder
// beside the program (".aktualizacja": the new files in nowe/, the replaced
// ones kept in stare/) after a plan of every change has been written there
// and flushed (plan_podmiany.h). Each file goes into place by one rename,
// the program last: its rename is the point after which the new version
// stands. Until the new version has started once, the old program stays in
// stare/ and an earlier "<program>_bcp" is left alone; then the old program
// becomes the backup. Every rename is followed by a flush of its folders.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formaty/archiwum_zip.h"
#include "online/kroki_aktualizacji.h"
#include "online/plan_podmiany.h"

namespace tarsel {

class Podmiana {
 public:
  // Where an update found in the game folder stands.
  enum class Stan {
    Brak,                  // no work folder
    BezPlanu,              // a work folder, but the game folder was not touched
    Uszkodzona,            // a plan that cannot be read: nothing can be decided
    Niezatwierdzona,       // the program is not in place: undone at the next start
    Zatwierdzona,          // the new version stands and waits for its first start
    ZatwierdzonaPoProbie,  // ... and one start of it has already failed
    Potwierdzona,          // the new version has started: only the tidying is left
    Wycofywana,            // an undoing that reached the program was cut short
  };

  // folder: the game folder; program: the game program's file name in it.
  Podmiana(std::filesystem::path folder, std::string program, KrokiAktualizacji kroki = {});

  // Also the start of every name an update archive may not take at the top.
  static constexpr const char* NazwaRobocza = ".aktualizacja";
  std::filesystem::path Robocza() const { return folder_ / NazwaRobocza; }
  std::filesystem::path Nowe() const { return Robocza() / "nowe"; }

  // A fresh work folder (a leftover without a plan is removed first); false
  // when a plan is there or the folder cannot be made.
  bool Przygotuj();
  // Flushes the folders of the unpacked files, so that none of them can
  // vanish once the plan counts on them.
  bool UtrwalNowe() const;
  // Keeps a second name of the running program in stare/. false when it
  // cannot: then nothing else is done.
  bool ZrobKopieProgramu();
  // Checks that the entries fit the game folder (no file where a folder
  // belongs or the reverse, no link on the way) and writes the plan. false:
  // the game folder is unchanged.
  bool Zaplanuj(const std::vector<WpisArchiwum>& wpisy, const std::string& wersja);
  // Makes the folders and moves the files as planned. false at the first
  // failure: then Wycofaj.
  bool Przenies();
  // Undoes as much of the plan on disk as was done, also after a crash or a
  // cut-short undoing, and removes the work folder. true when the game
  // folder is as it was.
  bool Wycofaj();

  // Reads the work folder's state (the plan included).
  Stan Odczytaj();
  // Notes a start of the new version that has not yet confirmed itself.
  bool OznaczProbe();
  // Whether the new version has confirmed its start (or the plan is gone).
  bool Potwierdzona() const;
  // The new version is up: the old program becomes "<program>_bcp" (in
  // place of an earlier one) and the work folder goes.
  bool Potwierdz();
  // Removes the work folder, its plan first.
  bool Usun();

  static std::filesystem::path SciezkaKopii(const std::filesystem::path& program);

 private:
  std::filesystem::path Stare() const { return Robocza() / "stare"; }
  bool Zapisz(const char* nazwa, const std::string& tresc) const;
  bool Wczytaj();

  std::filesystem::path folder_;
  std::string program_;
  KrokiAktualizacji kroki_;
  std::optional<PlanPodmiany> plan_;
};

}  // namespace tarsel
