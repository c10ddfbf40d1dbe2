/*
 * Packs a program folder into a zip with libzip so the same folder always yields the same bytes. A
 * first walk collects relative paths, pruning the update's own entries and refusing links and
 * special files; the paths are then sorted, and a second pass adds each one with its Unix mode and
 * one fixed time. On any failure zip_discard drops the pending changes instead of writing them,
 * and the error text is returned.
 */
#include "pakowanie.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <vector>

namespace tarsel::wydanie {

namespace fs = std::filesystem;

namespace {

// One fixed modification time for every entry, so repacking does not change the bytes.
constexpr time_t StalyCzas = 1577836800;  // 2020-01-01

// Only the first path part is tested, so a name is left out only at the top level, e.g.
// sub/sud.cab is packed.
bool Pominiety(const fs::path& wzgledna) {
  const std::string gora = wzgledna.begin()->string();
  return gora == "sud.cab" || gora.ends_with("_bcp") || gora.starts_with(".aktualizacja");
}

QString BladZip(zip_t* z) { return QString::fromLocal8Bit(zip_error_strerror(zip_get_error(z))); }

}  // namespace

QString SpakujFolder(const fs::path& folder, const fs::path& archiwum) {
  std::error_code ec;
  std::vector<fs::path> sciezki;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path wzgledna = fs::relative(it->path(), folder);
    if (Pominiety(wzgledna)) {
      // Stops the walk from entering a skipped folder, so none of its contents are visited.
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    // Checked before is_directory because a link to a folder would otherwise pass as a folder.
    if (it->is_symlink()) return QStringLiteral("a link cannot go into an update: ") + QString::fromStdString(it->path().string());
    if (!it->is_directory() && !it->is_regular_file())
      return QStringLiteral("not a file: ") + QString::fromStdString(it->path().string());
    sciezki.push_back(wzgledna);
  }
  if (ec) return QString::fromStdString(ec.message());
  // Sorting makes the entry order independent of the order the filesystem lists them in.
  std::sort(sciezki.begin(), sciezki.end());

  int blad = 0;
  zip_t* z = zip_open(archiwum.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &blad);
  if (z == nullptr) return QStringLiteral("cannot create ") + QString::fromStdString(archiwum.string());
  for (const fs::path& wzgledna : sciezki) {
    const fs::path pelna = folder / wzgledna;
    struct stat st {};
    // lstat records the entry's own mode, never a link target's.
    if (::lstat(pelna.c_str(), &st) != 0) {
      zip_discard(z);
      return QStringLiteral("cannot read ") + QString::fromStdString(pelna.string());
    }
    const std::string nazwa = wzgledna.generic_string();
    zip_int64_t indeks;
    if (S_ISDIR(st.st_mode)) {
      indeks = zip_dir_add(z, nazwa.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      // The file is read only when the archive is written; a source that failed to be added is
      // still ours to free.
      zip_source_t* zrodlo = zip_source_file(z, pelna.c_str(), 0, -1);
      indeks = zrodlo ? zip_file_add(z, nazwa.c_str(), zrodlo, ZIP_FL_ENC_UTF_8) : -1;
      if (indeks < 0 && zrodlo) zip_source_free(zrodlo);
    }
    // Keeps the file type and caps permissions at 0755 in the upper 16 bits, e.g. mode 0100664 is
    // stored as 0100644.
    const zip_uint32_t atrybuty = static_cast<zip_uint32_t>(st.st_mode & (S_IFMT | 0755)) << 16;
    if (indeks < 0 || zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(indeks), 0, ZIP_OPSYS_UNIX, atrybuty) != 0 ||
        zip_file_set_mtime(z, static_cast<zip_uint64_t>(indeks), StalyCzas, 0) != 0) {
      const QString tekst = BladZip(z);
      zip_discard(z);
      return tekst;
    }
  }
  // zip_close is where the archive is actually written, so its failure must also discard the
  // handle.
  if (zip_close(z) != 0) {
    const QString tekst = BladZip(z);
    zip_discard(z);
    return tekst;
  }
  return {};
}

}  // namespace tarsel::wydanie
