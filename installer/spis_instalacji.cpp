#include "spis_instalacji.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <fstream>
#include <string>

namespace instalator {

namespace fs = std::filesystem;

bool UtworzFoldery(const fs::path& folder, SpisInstalacji& spis) {
  std::error_code ec;
  fs::path cel = folder.lexically_normal();
  if (cel.filename().empty()) cel = cel.parent_path();  // "a/b/" is "a/b"
  std::vector<fs::path> brakujace;
  for (fs::path p = cel; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
    brakujace.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = brakujace.rbegin(); it != brakujace.rend(); ++it) {
    if (fs::create_directory(*it, ec))
      DodajFolder(spis, *it);
    else if (!fs::is_directory(*it, ec))
      return false;
  }
  return fs::is_directory(cel, ec);
}

void DodajFolder(SpisInstalacji& spis, const fs::path& folder) {
  const fs::path f = folder.lexically_normal();
  if (std::find(spis.foldery.begin(), spis.foldery.end(), f) == spis.foldery.end()) spis.foldery.push_back(f);
  spis.noweFoldery.push_back(f);
}

void DodajPlik(SpisInstalacji& spis, const fs::path& plik, bool nowy) {
  const fs::path p = plik.lexically_normal();
  if (std::find(spis.pliki.begin(), spis.pliki.end(), p) == spis.pliki.end()) spis.pliki.push_back(p);
  if (nowy && std::find(spis.nowePliki.begin(), spis.nowePliki.end(), p) == spis.nowePliki.end())
    spis.nowePliki.push_back(p);
}

void Wycofaj(const SpisInstalacji& spis) {
  std::error_code ec;
  for (const fs::path& p : spis.nowePliki)
    if (!fs::is_directory(fs::symlink_status(p, ec))) fs::remove(p, ec);
  for (auto it = spis.noweFoldery.rbegin(); it != spis.noweFoldery.rend(); ++it)
    if (fs::is_directory(fs::symlink_status(*it, ec)) && fs::is_empty(*it, ec)) fs::remove(*it, ec);
}

std::vector<fs::path> FolderyWczesniejszejInstalacji(const fs::path& spis) {
  std::vector<fs::path> foldery;
  std::ifstream we(spis, std::ios::binary);
  std::string wiersz;
  while (std::getline(we, wiersz))
    if (wiersz.size() > 3 && wiersz.starts_with("D /")) foldery.emplace_back(wiersz.substr(2));
  return foldery;
}

QByteArray TrescSpisu(const SpisInstalacji& spis) {
  QByteArray tresc;
  for (const fs::path& f : spis.foldery) tresc += "D " + QByteArray::fromStdString(f.string()) + "\n";
  for (const fs::path& p : spis.pliki) {
    QFile plik(QString::fromStdString(p.string()));
    QCryptographicHash skrot(QCryptographicHash::Sha256);
    if (!plik.open(QIODevice::ReadOnly) || !skrot.addData(&plik)) return {};
    tresc += "F " + QByteArray::number(plik.size()) + " " + skrot.result().toHex() + " " +
             QByteArray::fromStdString(p.string()) + "\n";
  }
  return tresc;
}

}  // namespace instalator
