// One copy of the installer per installer folder: a lock file in the user's
// runtime folder named by a hash of the installer's folder (a deep path
// makes no over-long name). Only a live copy holding it refuses another; a
// lock left by a copy that died is taken over, and a lock that cannot be
// made at all (another user's file, a folder that cannot be written) does
// not stop the installer.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace instalator {

class JednaKopia {
 public:
  JednaKopia(const QString& folderInstalatora, const QString& folderBlokad);
  // false only when another live copy holds the folder.
  bool Zajmij();

  // The lock file's name for an installer folder.
  static QString NazwaBlokady(const QString& folderInstalatora);

 private:
  std::unique_ptr<QLockFile> blokada_;
};

}  // namespace instalator
