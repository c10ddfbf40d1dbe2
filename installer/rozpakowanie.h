// Unpacking a zip archive into a folder with progress. Every entry is
// checked before anything is written: a name that is absolute, holds "..",
// a backslash or a drive, a link, or anything else that would land outside
// the folder refuses the whole archive.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <string_view>

#include "spis_instalacji.h"

namespace instalator {

// Whether an entry name stays inside the folder it is unpacked into.
bool NazwaWewnatrz(std::string_view nazwa);

// Unpacks every entry under cel, creating the folders the archive names and
// replacing existing files (read-only ones too); every folder made and file
// written goes into spis. postep gets 0 when the unpacking starts and the
// percentage of the bytes written after every entry. The error text, empty
// on success.
QString Rozpakuj(const std::filesystem::path& archiwum, const std::filesystem::path& cel,
                 const std::function<void(int procent)>& postep, SpisInstalacji& spis);

}  // namespace instalator
