// The record of an installation, "zr.dat" in the game folder: the entries
// the uninstall script removes. Lines end in CR LF.
#pragma once

#include <QByteArray>
#include <filesystem>

namespace instalator {

struct ZapisInstalacji {
  std::filesystem::path start;   // empty when none was made
  std::filesystem::path pulpit;  // empty when none was made
  std::filesystem::path grupa;
  std::filesystem::path odinstaluj;  // the group's removal entry
  std::filesystem::path skasuj;  // the game folder
};

QByteArray TrescZapisu(const ZapisInstalacji& z);

}  // namespace instalator
