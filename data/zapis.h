// Writing data files whole and atomically, and keeping damaged ones.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <QDateTime>

#include "data/dokument.h"

namespace tarsel {

// Writes tresc to plik through a temporary file in the same folder that is
// flushed and renamed over plik, then flushes the folder: a crash leaves the
// old or the new file, never a part of one, and a power cut does not undo
// the rename. Throws BladDanych when the file cannot be written.
void ZapiszAtomowo(const std::filesystem::path& plik, std::string_view tresc);

// Flushes a folder's own entries (names made, renamed or removed in it) to
// the disk. true also where the file system cannot flush a folder; false
// when the folder cannot be opened or the flush fails.
bool UtrwalFolder(const std::filesystem::path& folder);

// The whole document as it is written to its file (UTF-8, no indentation).
std::string TekstDokumentu(const DokumentXml& dokument);

// Serialises the whole document and writes it with ZapiszAtomowo.
void ZapiszDokument(const DokumentXml& dokument, const std::filesystem::path& plik);

// Moves a data file aside under a name that keeps it, the suffix and the
// time appended, e.g. dane.xml.damaged-20261214-153000 (a number is added
// when that name is taken). kiedy is the time in the name, now unless a
// caller fixes it. Returns the new path; an empty path when plik does not
// exist. Throws BladDanych when it cannot be moved.
std::filesystem::path OdlozPlik(const std::filesystem::path& plik, std::string_view przyrostek,
                                const QDateTime& kiedy = QDateTime::currentDateTime());

// A file that cannot be read, as "<name>.damaged-<time>".
inline std::filesystem::path OdlozUszkodzony(const std::filesystem::path& plik) {
  return OdlozPlik(plik, "damaged");
}

// A readable file that had to make way (its companion file was rebuilt), as
// "<name>.kept-<time>".
inline std::filesystem::path OdlozZachowany(const std::filesystem::path& plik) { return OdlozPlik(plik, "kept"); }

}  // namespace tarsel
