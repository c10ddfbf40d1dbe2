// Small zip archives made entry by entry (also the ones no honest tool
// makes), a test key pair, and a folder's whole state for before/after
// comparisons.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct WpisTestowy {
  std::string nazwa;
  std::string tresc;
  std::optional<std::uint32_t> trybUnix;  // st_mode recorded with a Unix origin
};

// The bytes of an archive of these entries, in order; stored (no
// compression) when bezKompresji, so their contents lie in it verbatim.
QByteArray ZrobArchiwum(const std::vector<WpisTestowy>& wpisy, bool bezKompresji = false);

struct KluczeTestowe {
  QByteArray publiczny, prywatny;
};
const KluczeTestowe& Klucze();
QByteArray PodpisTestowy(const QByteArray& dane);

// Every entry below the folder: path -> "d" for a folder, "l:<target>" for
// a link, "<mode>:" and ObrazPliku of its content for a file (mode in octal).
std::map<std::string, std::string> ObrazFolderu(const std::filesystem::path& folder);
// A file's content as ObrazFolderu shows it: itself up to 64 KiB, else
// "sha256:<hex>".
std::string ObrazPliku(const std::string& tresc);

// Where the tests of many renames keep their folders: in memory when it can
// be, since flushing folders to a disk only slows them down.
std::filesystem::path FolderWPamieci();

void ZapiszPlik(const std::filesystem::path& plik, const QByteArray& tresc);
QByteArray CzytajPlik(const std::filesystem::path& plik);
