/*
 * Writes data files whole with QSaveFile, then flushes the folder with POSIX open and fsync, and
 * renames unreadable or displaced files aside under timestamped names. ZapiszDokument serialises
 * with TekstDokumentu and writes through ZapiszAtomowo, which ends with UtrwalFolder; each failure
 * becomes a BladDanych.
 */
#include "data/zapis.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <system_error>

#include <QDateTime>
#include <QSaveFile>
#include <QString>

#include "data/blad.h"
#include "data/blad_systemu.h"

namespace tarsel {

namespace {

QString Sciezka(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

void ZapiszAtomowo(const std::filesystem::path& plik, std::string_view tresc) {
  QSaveFile f(Sciezka(plik));
  const auto blad = [&] { return BladDanych("Nie można zapisać pliku " + plik.string() + ": " + TekstBiezacegoBledu() + "."); };
  // errno is cleared before each step, so a code left in it by earlier calls is not taken for this
  // step's failure.
  errno = 0;
  if (!f.open(QIODevice::WriteOnly)) throw blad();
  const auto dlugosc = static_cast<qint64>(tresc.size());
  // A short write counts as a failure too; without commit, QSaveFile drops its temporary file and
  // plik keeps its old content.
  if (f.write(tresc.data(), dlugosc) != dlugosc || !f.commit()) throw blad();
  errno = 0;
  // A bare file name has an empty parent path, so the current folder is flushed instead.
  if (!UtrwalFolder(plik.parent_path().empty() ? "." : plik.parent_path())) throw blad();
}

bool UtrwalFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // EINVAL and EROFS mean the file system cannot flush a folder, which counts as flushed; errno is
  // saved so close cannot overwrite the open or fsync code the caller sees.
  const bool utrwalony = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  const int blad = errno;
  ::close(fd);
  errno = blad;
  return utrwalony;
}

std::string TekstDokumentu(const DokumentXml& dokument) {
  std::ostringstream tresc;
  dokument.Drzewo().save(tresc, "", pugi::format_raw, pugi::encoding_utf8);
  return tresc.str();
}

void ZapiszDokument(const DokumentXml& dokument, const std::filesystem::path& plik) {
  ZapiszAtomowo(plik, TekstDokumentu(dokument));
}

std::filesystem::path OdlozPlik(const std::filesystem::path& plik, std::string_view przyrostek,
                                const QDateTime& kiedy) {
  std::error_code blad;
  // An error while checking counts as a missing file and gives the empty path.
  if (!std::filesystem::exists(plik, blad)) return {};
  const std::string podstawa =
      plik.string() + "." + std::string(przyrostek) + "-" + kiedy.toString("yyyyMMdd-HHmmss").toStdString();
  std::filesystem::path cel = podstawa;
  // Example: when dane.xml.damaged-20261214-153000 exists, the name with -2 is tried, then -3,
  // until one is free.
  for (int n = 2; std::filesystem::exists(cel, blad); ++n) cel = podstawa + "-" + std::to_string(n);
  std::filesystem::rename(plik, cel, blad);
  if (blad) throw BladDanych("Nie można przenieść pliku " + plik.string() + ": " + TekstBleduSystemu(blad) + ".");
  return cel;
}

}  // namespace tarsel
