// One game per player data folder: a lock file in the folder, held while the
// game runs, so that two copies never overwrite each other's records. A lock
// left behind by a copy that was killed is taken over.
#pragma once

#include <filesystem>
#include <memory>

class QLockFile;

namespace tarsel {

class BlokadaFolderu {
 public:
  explicit BlokadaFolderu(const std::filesystem::path& folderDanych);
  ~BlokadaFolderu();
  BlokadaFolderu(const BlokadaFolderu&) = delete;
  BlokadaFolderu& operator=(const BlokadaFolderu&) = delete;

  // Takes the lock; false only when another running copy holds it (a folder
  // where no lock file can be made is not refused). The lock is released by
  // the destructor.
  bool Zajmij();
  // Releases the lock early: before the game starts its own new version.
  void Zwolnij();

  static constexpr const char* NazwaPliku = "sudoku.lock";

 private:
  std::unique_ptr<QLockFile> plik_;
};

}  // namespace tarsel
