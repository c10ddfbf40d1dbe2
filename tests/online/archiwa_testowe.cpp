/*
 * Helpers shared by the archive and manifest tests. ZrobArchiwum writes the given entries with
 * libzip into a temporary folder and returns the finished file's bytes. Klucze makes one key pair
 * per process, and PodpisTestowy signs with it. ObrazFolderu turns an unpacked tree into a
 * path-keyed map, so a test can compare it with one expected map. ZapiszPlik and CzytajPlik throw
 * std::runtime_error when the file cannot be written or read.
 */
#include "archiwa_testowe.h"

#include <sys/stat.h>
#include <zip.h>

#include <QCryptographicHash>
#include <QFile>
#include <stdexcept>

#include "folder_tymczasowy.h"
#include "klucze.h"

namespace fs = std::filesystem;

QByteArray ZrobArchiwum(const std::vector<WpisTestowy>& wpisy, bool bezKompresji) {
  FolderTymczasowy folder;
  const fs::path plik = folder.Sciezka() / "a.zip";
  int blad = 0;
  zip_t* z = zip_open(plik.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &blad);
  if (z == nullptr) throw std::runtime_error("zip_open");
  for (const WpisTestowy& w : wpisy) {
    // libzip reads this buffer only when zip_close writes the archive, so each entry's tresc must
    // stay alive until then. It does, because wpisy outlives the call.
    zip_source_t* zrodlo = zip_source_buffer(z, w.tresc.data(), w.tresc.size(), 0);
    const zip_int64_t i = zip_file_add(z, w.nazwa.c_str(), zrodlo, ZIP_FL_ENC_UTF_8);
    if (i < 0) throw std::runtime_error("zip_file_add " + w.nazwa);
    // The Unix st_mode goes in the high 16 bits of the external attributes, and zip readers look
    // for it there when the origin is Unix.
    if (w.trybUnix) zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX, *w.trybUnix << 16);
    if (bezKompresji) zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
  }
  if (zip_close(z) != 0) throw std::runtime_error("zip_close");
  return CzytajPlik(plik);
}

const KluczeTestowe& Klucze() {
  // The pair is generated once, on first use, and every later call returns the same pair. A
  // signature from PodpisTestowy therefore checks against Klucze().publiczny in any test.
  static const KluczeTestowe klucze = [] {
    const auto para = tarsel::wydanie::NowaPara();
    return KluczeTestowe{para.publiczny, para.prywatny};
  }();
  return klucze;
}

QByteArray PodpisTestowy(const QByteArray& dane) { return tarsel::wydanie::Podpisz(dane, Klucze().prywatny); }

std::map<std::string, std::string> ObrazFolderu(const fs::path& folder) {
  std::map<std::string, std::string> obraz;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const std::string wzgledna = fs::relative(e.path(), folder).generic_string();
    if (e.is_symlink())
      obraz[wzgledna] = "l:" + fs::read_symlink(e.path()).string();
    else if (e.is_directory())
      obraz[wzgledna] = "d";
    else {
      struct stat st {};
      ::stat(e.path().c_str(), &st);
      char tryb[16];
      // Only the permission bits are kept, and the file-type bits are masked off. For example, a
      // regular 0755 file gives "755:".
      std::snprintf(tryb, sizeof tryb, "%o:", static_cast<unsigned>(st.st_mode & 0777));
      obraz[wzgledna] = tryb + ObrazPliku(CzytajPlik(e.path()).toStdString());
    }
  }
  return obraz;
}

std::string ObrazPliku(const std::string& tresc) {
  // Up to 64 KiB the content itself goes into the image, so a failing comparison shows the text.
  if (tresc.size() <= 64 * 1024) return tresc;
  return "sha256:" + QCryptographicHash::hash(QByteArray::fromStdString(tresc), QCryptographicHash::Sha256).toHex().toStdString();
}

fs::path FolderWPamieci() {
  std::error_code ec;
  // The error_code overload keeps a missing /dev/shm from throwing; the system temp folder is used
  // instead.
  return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

void ZapiszPlik(const fs::path& plik, const QByteArray& tresc) {
  fs::create_directories(plik.parent_path());
  QFile f(QString::fromStdString(plik.string()));
  if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size()) throw std::runtime_error("write " + plik.string());
}

QByteArray CzytajPlik(const fs::path& plik) {
  QFile f(QString::fromStdString(plik.string()));
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("read " + plik.string());
  return f.readAll();
}
