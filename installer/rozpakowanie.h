// Unpacking an archive of the medium into the game folder with progress,
// through the unpacker the game's update uses too. Every entry is checked
// before anything is written: a name that is absolute, holds "..", a
// backslash or a drive, a link, or anything else that would land outside the
// folder refuses the whole archive. Files are written without following
// links, each flushed to the disk.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "formaty/archiwum_zip.h"
#include "spis_instalacji.h"

namespace instalator {

// What an archive of the medium may hold: anything but the installation's
// own records, within generous limits.
tarsel::WymaganiaArchiwum WymaganiaNosnika();

// Unpacks every entry under cel, creating the folders the archive names and
// replacing existing files (read-only ones too); every folder made and file
// written goes into spis. postep gets 0 when the unpacking starts and the
// percentage of the bytes written after every entry; przerwij is asked before
// every entry and stops the unpacking when true. The error text, empty on
// success (and when stopped).
QString Rozpakuj(const std::filesystem::path& archiwum, const std::filesystem::path& cel,
                 const std::function<void(int procent)>& postep, SpisInstalacji& spis,
                 const std::function<bool()>& przerwij = {});

}  // namespace instalator
