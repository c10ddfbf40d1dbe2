// The settings file "settings.ini" of the user data folder. Every call opens
// the file by path, reads or writes its one value and is done with it;
// nothing is cached. A missing or unreadable file, or a value that is not a
// decimal integer, reads as the default; a failed write is not reported.
#pragma once

#include <filesystem>

namespace tarsel {

// [Aktualizacja] CzyPobieraj: whether the update check may offer a download;
// true unless the value is 0. The caller keeps it as FlagaAktualizacji.
bool WczytajAktuInfo(const std::filesystem::path& folderDanych);
void ZapiszAktuInfo(const std::filesystem::path& folderDanych, bool flagaAktualizacji);

// [Komunikaty] Kom<numer>: 1 once news message numer has been shown, else 0.
int CzytajKomunikat(const std::filesystem::path& folderDanych, int numer);
// Deletes Kom<numer> when present, then writes it with 1.
void ZapiszKomunikatPokazany(const std::filesystem::path& folderDanych, int numer);

}  // namespace tarsel
