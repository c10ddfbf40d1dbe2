#include "online/archiwum.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <set>
#include <vector>

#include "online/nazwy_wpisow.h"

namespace tarsel {

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t TypPliku = 0170000, Zwykly = 0100000, Folder = 0040000;

// The Unix file type and mode of an entry, when the archive records them.
std::optional<std::uint32_t> TrybUnix(zip* archiwum, std::uint64_t indeks) {
  zip_uint8_t system = 0;
  zip_uint32_t atrybuty = 0;
  if (zip_file_get_external_attributes(archiwum, indeks, 0, &system, &atrybuty) != 0) return 0u;
  if (system != ZIP_OPSYS_UNIX) return std::nullopt;
  return atrybuty >> 16;
}

// Every folder above the path, e.g. "a" and "a/b" for "a/b/c".
std::vector<std::string> FolderyNad(const std::string& sciezka) {
  std::vector<std::string> foldery;
  for (auto ukosnik = sciezka.find('/'); ukosnik != std::string::npos; ukosnik = sciezka.find('/', ukosnik + 1))
    foldery.push_back(sciezka.substr(0, ukosnik));
  return foldery;
}

class Plik {
 public:
  explicit Plik(int fd) : fd_(fd) {}
  ~Plik() {
    if (fd_ >= 0) ::close(fd_);
  }
  Plik(const Plik&) = delete;
  Plik& operator=(const Plik&) = delete;
  int fd() const { return fd_; }
  bool Pisz(const char* dane, std::size_t ile) {
    while (ile > 0) {
      const ssize_t n = ::write(fd_, dane, ile);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      dane += n;
      ile -= static_cast<std::size_t>(n);
    }
    return true;
  }
  bool Zamknij() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

class WpisOtwarty {
 public:
  WpisOtwarty(zip* archiwum, std::uint64_t indeks) : plik_(zip_fopen_index(archiwum, indeks, 0)) {}
  ~WpisOtwarty() {
    if (plik_) zip_fclose(plik_);
  }
  WpisOtwarty(const WpisOtwarty&) = delete;
  WpisOtwarty& operator=(const WpisOtwarty&) = delete;
  zip_file_t* get() const { return plik_; }

 private:
  zip_file_t* plik_;
};

}  // namespace

std::unique_ptr<ArchiwumAktualizacji> ArchiwumAktualizacji::Otworz(QByteArrayView dane) {
  if (dane.isEmpty()) return nullptr;  // libzip would take it for a new archive
  zip_error_t blad;
  zip_error_init(&blad);
  zip_source_t* zrodlo = zip_source_buffer_create(dane.data(), static_cast<zip_uint64_t>(dane.size()), 0, &blad);
  if (zrodlo == nullptr) {
    zip_error_fini(&blad);
    return nullptr;
  }
  zip* archiwum = zip_open_from_source(zrodlo, ZIP_RDONLY | ZIP_CHECKCONS, &blad);
  zip_error_fini(&blad);
  if (archiwum == nullptr) {
    zip_source_free(zrodlo);
    return nullptr;
  }
  return std::unique_ptr<ArchiwumAktualizacji>(new ArchiwumAktualizacji(archiwum));
}

ArchiwumAktualizacji::~ArchiwumAktualizacji() { zip_discard(archiwum_); }

std::optional<std::vector<WpisArchiwum>> ArchiwumAktualizacji::Sprawdz(const WymaganiaArchiwum& w) const {
  const zip_int64_t liczba = zip_get_num_entries(archiwum_, 0);
  if (liczba < 0 || static_cast<std::uint64_t>(liczba) > w.limitWpisow) return std::nullopt;
  std::vector<WpisArchiwum> wpisy;
  std::set<std::string> pliki, foldery;
  std::uint64_t razem = 0;
  bool program = false;
  for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(liczba); ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    constexpr zip_uint64_t Potrzebne = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    if (zip_stat_index(archiwum_, i, 0, &stat) != 0 || (stat.valid & Potrzebne) != Potrzebne) return std::nullopt;
    if (stat.encryption_method != ZIP_EM_NONE || !zip_compression_method_supported(stat.comp_method, 0))
      return std::nullopt;
    const auto nazwa = BezpiecznaNazwa(stat.name);
    if (!nazwa) return std::nullopt;
    const auto tryb = TrybUnix(archiwum_, i);
    if (tryb && (*tryb & TypPliku) != 0 && (*tryb & TypPliku) != (nazwa->folder ? Folder : Zwykly)) return std::nullopt;
    if (nazwa->folder && stat.size != 0) return std::nullopt;

    const std::string gora = nazwa->sciezka.substr(0, nazwa->sciezka.find('/'));
    for (const std::string& z : w.zastrzezone)
      if (gora == z) return std::nullopt;
    if (!w.zastrzezonyPrzedrostek.empty() && gora.starts_with(w.zastrzezonyPrzedrostek)) return std::nullopt;

    for (const std::string& f : FolderyNad(nazwa->sciezka)) {
      if (pliki.contains(f)) return std::nullopt;
      foldery.insert(f);
    }
    if (nazwa->folder) {
      if (pliki.contains(nazwa->sciezka)) return std::nullopt;
      foldery.insert(nazwa->sciezka);
    } else {
      if (foldery.contains(nazwa->sciezka) || !pliki.insert(nazwa->sciezka).second) return std::nullopt;
      if (stat.size > w.limitRozpakowania - razem) return std::nullopt;
      razem += stat.size;
      if (nazwa->sciezka == w.program) program = true;
    }
    const bool wykonywalny = (tryb && (*tryb & 0111) != 0) || (!nazwa->folder && nazwa->sciezka == w.program);
    wpisy.push_back({i, nazwa->sciezka, nazwa->folder, stat.size, wykonywalny});
  }
  if (!program) return std::nullopt;
  return wpisy;
}

bool ArchiwumAktualizacji::Rozpakuj(const std::vector<WpisArchiwum>& wpisy, const fs::path& cel,
                                    const std::function<void(int)>& postep) const {
  std::uint64_t razem = 0, zapisane = 0;
  for (const WpisArchiwum& w : wpisy) razem += w.rozmiar;
  int procent = 0;
  if (postep) postep(0);
  std::vector<char> bufor(64 * 1024);
  std::error_code ec;
  for (const WpisArchiwum& w : wpisy) {
    const fs::path sciezka = cel / w.sciezka;
    if (w.folder) {
      fs::create_directories(sciezka, ec);
      if (ec) return false;
      continue;
    }
    fs::create_directories(sciezka.parent_path(), ec);
    if (ec) return false;
    WpisOtwarty wpis(archiwum_, w.indeks);
    if (wpis.get() == nullptr) return false;
    Plik plik(::open(sciezka.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (plik.fd() < 0) return false;
    std::uint64_t wpisu = 0;
    while (true) {
      const zip_int64_t n = zip_fread(wpis.get(), bufor.data(), bufor.size());
      if (n < 0) return false;
      if (n == 0) break;
      wpisu += static_cast<std::uint64_t>(n);
      if (wpisu > w.rozmiar || !plik.Pisz(bufor.data(), static_cast<std::size_t>(n))) return false;
      zapisane += static_cast<std::uint64_t>(n);
      const int teraz = static_cast<int>(zapisane * 100 / razem);
      if (teraz != procent && postep) postep(procent = teraz);
    }
    if (wpisu != w.rozmiar) return false;
    if (::fchmod(plik.fd(), w.wykonywalny ? 0755 : 0644) != 0 || ::fsync(plik.fd()) != 0 || !plik.Zamknij())
      return false;
  }
  if (procent != 100 && postep) postep(100);
  return true;
}

}  // namespace tarsel
