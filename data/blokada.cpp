#include "data/blokada.h"

#include <QLockFile>
#include <QString>

namespace tarsel {

BlokadaFolderu::BlokadaFolderu(const std::filesystem::path& folderDanych)
    : plik_(std::make_unique<QLockFile>(QString::fromStdString((folderDanych / NazwaPliku).string()))) {
  // Stale only when its process is gone, however long a game has run.
  plik_->setStaleLockTime(0);
}

BlokadaFolderu::~BlokadaFolderu() = default;

bool BlokadaFolderu::Zajmij() {
  if (plik_->isLocked() || plik_->tryLock(0)) return true;
  // A folder where no lock can be written is not refused for that: the game
  // reports its own write errors there.
  return plik_->error() != QLockFile::LockFailedError;
}

void BlokadaFolderu::Zwolnij() {
  if (plik_->isLocked()) plik_->unlock();
}

}  // namespace tarsel
