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
    if (!fs::create_directory(*it, ec) && !fs::is_directory(*it, ec)) return false;
    if (std::find(spis.foldery.begin(), spis.foldery.end(), *it) == spis.foldery.end()) spis.foldery.push_back(*it);
  }
  return fs::is_directory(cel, ec);
}

void DodajPlik(SpisInstalacji& spis, const fs::path& plik) {
  const fs::path p = plik.lexically_normal();
  if (std::find(spis.pliki.begin(), spis.pliki.end(), p) == spis.pliki.end()) spis.pliki.push_back(p);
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
