// The update archive of a program folder: every file and folder under it
// with its path, the Unix mode recorded, in name order, with fixed times,
// so the same folder packs to the same bytes. Links are refused; the
// update's own files (sud.cab, *_bcp, .aktualizacja*) are left out.
#pragma once

#include <QString>
#include <filesystem>

namespace tarsel::wydanie {

// An error text, empty on success.
QString SpakujFolder(const std::filesystem::path& folder, const std::filesystem::path& archiwum);

}  // namespace tarsel::wydanie
