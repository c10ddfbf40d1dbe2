#include "miejsce_na_dysku.h"

#include <QStorageInfo>

#include "instalacja.h"
#include "rozpakowanie.h"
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
  const auto zip = tarsel::ArchiwumZip::OtworzPlik(archiwum);
  const auto wpisy = zip ? zip->Sprawdz(WymaganiaNosnika()) : std::nullopt;
  std::uint64_t razem = 0;
  if (wpisy)
    for (const tarsel::WpisArchiwum& w : *wpisy) razem += WBlokach(w.rozmiar);
  return razem;
}

MiejsceNaDysku PoliczMiejsce(const fs::path& zrodlo, const fs::path& cel) {
  std::error_code ec;
  std::uint64_t potrzebne = 0;
  if (const auto r = fs::file_size(zrodlo / ProgramGry, ec); !ec) potrzebne += WBlokach(r);
  for (const KopiaZNosnika& k : DodatkiNosnika(zrodlo))
    if (const auto r = fs::file_size(k.zrodlo, ec); !ec) potrzebne += WBlokach(r);
  for (const char* a : {ArchiwumGry, ArchiwumDodatkowe}) potrzebne += RozmiarRozpakowanego(zrodlo / a);
  QString folder = QString::fromStdString(cel.string());
  if (!fs::is_directory(cel, ec)) folder = NajblizszyIstniejacy(folder);
  const QStorageInfo dysk(folder.isEmpty() ? QStringLiteral("/") : folder);
  return {static_cast<std::int64_t>(potrzebne), std::max<std::int64_t>(dysk.bytesAvailable(), 0)};
}

}  // namespace instalator
