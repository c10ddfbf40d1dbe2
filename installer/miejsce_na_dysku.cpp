#include "miejsce_na_dysku.h"

#include <zip.h>

#include <QStorageInfo>

#include "instalacja.h"
#include "sciezki.h"

namespace instalator {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t MB = 1048576;

std::uint64_t WBlokach(std::uint64_t bajty) { return (bajty + BlokDysku - 1) / BlokDysku * BlokDysku; }

}  // namespace

bool MiejscaWystarczy(const MiejsceNaDysku& m) { return m.wolne >= m.potrzebne + ZapasMiejsca; }
std::int64_t PotrzebneMB(const MiejsceNaDysku& m) { return (m.potrzebne + MB - 1) / MB; }
std::int64_t WolneMB(const MiejsceNaDysku& m) { return m.wolne / MB; }

std::uint64_t RozmiarRozpakowanego(const fs::path& archiwum) {
  int blad = 0;
  zip_t* z = zip_open(archiwum.c_str(), ZIP_RDONLY, &blad);
  if (z == nullptr) return 0;
  std::uint64_t razem = 0;
  const zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) razem += WBlokach(st.size);
  }
  zip_discard(z);
  return razem;
}

MiejsceNaDysku PoliczMiejsce(const fs::path& zrodlo, const fs::path& cel) {
  std::error_code ec;
  std::uint64_t potrzebne = 0;
  if (const auto r = fs::file_size(zrodlo / ProgramGry, ec); !ec) potrzebne += WBlokach(r);
  for (const char* a : {ArchiwumGry, ArchiwumDodatkowe}) potrzebne += RozmiarRozpakowanego(zrodlo / a);
  QString folder = QString::fromStdString(cel.string());
  if (!fs::is_directory(cel, ec)) folder = NajblizszyIstniejacy(folder);
  const QStorageInfo dysk(folder.isEmpty() ? QStringLiteral("/") : folder);
  return {static_cast<std::int64_t>(potrzebne), std::max<std::int64_t>(dysk.bytesAvailable(), 0)};
}

}  // namespace instalator
