/*
 * Opens a zip archive through libzip, vets every entry before any byte is unpacked, and writes the
 * vetted entries under a folder. Sprawdz walks the entries in index order, normalizing names with
 * BezpiecznaNazwa and tracking the file and folder paths seen so far, so that no path can be both.
 * The list it returns is what Rozpakuj takes. Rozpakuj opens each entry's folder relative to the
 * target's descriptor with OtworzFolder and streams the entry through ZapiszPlik, reporting
 * progress as a percentage of bytes. ArchiwumZip owns the libzip handle and discards it on
 * destruction.
 */
#include "formaty/archiwum_zip.h"

#include <fcntl.h>
#include <zip.h>

#include <set>
#include <vector>

#include "formaty/folder_bez_linkow.h"
#include "formaty/nazwy_wpisow.h"

namespace tarsel {

namespace fs = std::filesystem;

namespace {

// Masks and values for the Unix file-type bits of st_mode.
constexpr std::uint32_t TypPliku = 0170000, Zwykly = 0100000, Folder = 0040000;

// The Unix file type and mode of an entry, when the archive records them.
std::optional<std::uint32_t> TrybUnix(zip* archiwum, std::uint64_t indeks) {
  zip_uint8_t system = 0;
  zip_uint32_t atrybuty = 0;
  if (zip_file_get_external_attributes(archiwum, indeks, 0, &system, &atrybuty) != 0) return 0u;
  if (system != ZIP_OPSYS_UNIX) return std::nullopt;
  // Unix keeps st_mode in the upper 16 bits; for example, 0x81ED0000 gives 0100755, a regular
  // executable file.
  return atrybuty >> 16;
}

// Every folder above the path, e.g. "a" and "a/b" for "a/b/c".
std::vector<std::string> FolderyNad(const std::string& sciezka) {
  std::vector<std::string> foldery;
  // Each slash ends one ancestor, so a path without a slash yields none.
  for (auto ukosnik = sciezka.find('/'); ukosnik != std::string::npos; ukosnik = sciezka.find('/', ukosnik + 1))
    foldery.push_back(sciezka.substr(0, ukosnik));
  return foldery;
}

// Closes the opened entry when it leaves scope, so every early return in Rozpakuj releases it. get
// is null when the open failed.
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

std::unique_ptr<ArchiwumZip> ArchiwumZip::Otworz(std::span<const char> dane) {
  if (dane.empty()) return nullptr;  // libzip would take it for a new archive
  zip_error_t blad;
  zip_error_init(&blad);
  zip_source_t* zrodlo = zip_source_buffer_create(dane.data(), dane.size(), 0, &blad);
  if (zrodlo == nullptr) {
    zip_error_fini(&blad);
    return nullptr;
  }
  // ZIP_CHECKCONS makes libzip check the archive's consistency while opening.
  zip* archiwum = zip_open_from_source(zrodlo, ZIP_RDONLY | ZIP_CHECKCONS, &blad);
  zip_error_fini(&blad);
  if (archiwum == nullptr) {
    // A failed open leaves the source with the caller, so it is freed here; on success the archive
    // takes it over.
    zip_source_free(zrodlo);
    return nullptr;
  }
  return std::unique_ptr<ArchiwumZip>(new ArchiwumZip(archiwum));
}

std::unique_ptr<ArchiwumZip> ArchiwumZip::OtworzPlik(const fs::path& plik) {
  int blad = 0;
  // Without ZIP_CHECKCONS: an archive written as a stream leaves the sizes
  // of its local headers to data descriptors, which that check refuses.
  // Every entry's size and CRC are still checked as it is read.
  zip* archiwum = zip_open(plik.c_str(), ZIP_RDONLY, &blad);
  if (archiwum == nullptr) return nullptr;
  return std::unique_ptr<ArchiwumZip>(new ArchiwumZip(archiwum));
}

ArchiwumZip::~ArchiwumZip() { zip_discard(archiwum_); }

std::optional<std::vector<WpisArchiwum>> ArchiwumZip::Sprawdz(const WymaganiaArchiwum& w,
                                                              std::string* odrzucony) const {
  const zip_int64_t liczba = zip_get_num_entries(archiwum_, 0);
  // A negative count is a libzip error. The entry limit is checked before any entry is read.
  if (liczba < 0 || static_cast<std::uint64_t>(liczba) > w.limitWpisow) return std::nullopt;
  std::vector<WpisArchiwum> wpisy;
  std::set<std::string> pliki, foldery;
  std::uint64_t razem = 0;
  // With no required program, the presence check is satisfied from the start.
  bool program = w.program.empty();
  for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(liczba); ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    constexpr zip_uint64_t Potrzebne = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    // The name, size and methods are needed by the checks below. An entry lacking any of them
    // refuses the whole archive without being named.
    if (zip_stat_index(archiwum_, i, 0, &stat) != 0 || (stat.valid & Potrzebne) != Potrzebne) return std::nullopt;
    const auto odrzuc = [&] {
      if (odrzucony) *odrzucony = stat.name;
      return std::nullopt;
    };
    if (stat.encryption_method != ZIP_EM_NONE || !zip_compression_method_supported(stat.comp_method, 0))
      return odrzuc();
    const auto nazwa = BezpiecznaNazwa(stat.name);
    if (!nazwa) return odrzuc();
    const auto tryb = TrybUnix(archiwum_, i);
    // A recorded type must match the name. For example, "a/" with mode 0100644 has type 0100000,
    // not Folder, and is refused; a link (0120000) matches neither type. A type of zero is not
    // checked.
    if (tryb && (*tryb & TypPliku) != 0 && (*tryb & TypPliku) != (nazwa->folder ? Folder : Zwykly)) return odrzuc();
    // A folder entry must carry no bytes.
    if (nazwa->folder && stat.size != 0) return odrzuc();

    // Only the first path level is compared with the reserved names; for example, "a" for
    // "a/b.png".
    const std::string gora = nazwa->sciezka.substr(0, nazwa->sciezka.find('/'));
    for (const std::string& z : w.zastrzezone)
      if (gora == z) return odrzuc();
    if (!w.zastrzezonyPrzedrostek.empty() && gora.starts_with(w.zastrzezonyPrzedrostek)) return odrzuc();

    // No ancestor may already be a file. Recording each ancestor as a folder lets a later file of
    // that name be refused, whichever order the entries come in.
    for (const std::string& f : FolderyNad(nazwa->sciezka)) {
      if (pliki.contains(f)) return odrzuc();
      foldery.insert(f);
    }
    if (nazwa->folder) {
      if (pliki.contains(nazwa->sciezka)) return odrzuc();
      foldery.insert(nazwa->sciezka);
    } else {
      // A file clashes with a folder seen earlier, or with the same file listed twice.
      if (foldery.contains(nazwa->sciezka) || !pliki.insert(nazwa->sciezka).second) return odrzuc();
      // Written as a subtraction so that razem plus the size cannot overflow; razem never exceeds
      // the limit. With a limit of 100 and razem at 90, a 20-byte file gives 20 > 10 and is
      // refused.
      if (stat.size > w.limitRozpakowania - razem) return odrzuc();
      razem += stat.size;
      if (nazwa->sciezka == w.program) program = true;
    }
    // The required program is marked executable even when the archive records no mode.
    const bool wykonywalny = (tryb && (*tryb & 0111) != 0) || (!nazwa->folder && nazwa->sciezka == w.program);
    wpisy.push_back({i, nazwa->sciezka, nazwa->folder, stat.size, wykonywalny});
  }
  // Checked after the loop, since the program may be any entry.
  if (!program) return std::nullopt;
  return wpisy;
}

bool ArchiwumZip::Rozpakuj(const std::vector<WpisArchiwum>& wpisy, const fs::path& cel, const Rozpakowanie& jak,
                           fs::path* nieudany) const {
  std::uint64_t razem = 0, zapisane = 0;
  for (const WpisArchiwum& w : wpisy) razem += w.rozmiar;
  int procent = 0;
  const auto postep = [&] {
    // For example, 50 of 200 bytes gives 25. Entries totalling zero bytes count as 100.
    procent = razem == 0 ? 100 : static_cast<int>(zapisane * 100 / razem);
    if (jak.postep) jak.postep(procent);
  };
  const auto blad = [&](const fs::path& sciezka) {
    if (nieudany) *nieudany = sciezka;
    return false;
  };
  // The target itself is opened normally; only the levels below it go through OtworzFolder, which
  // does not follow links.
  const Deskryptor korzen(::open(cel.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!korzen) return blad(cel);
  if (jak.postep) jak.postep(0);
  const auto utworzono = [&](const std::string& wzgledna) {
    if (jak.utworzonoFolder) jak.utworzonoFolder(cel / wzgledna);
  };
  for (const WpisArchiwum& w : wpisy) {
    // A stop reports an empty path, which tells it apart from a failed entry.
    if (jak.przerwij && jak.przerwij()) return blad({});
    const fs::path sciezka = cel / w.sciezka;
    const std::size_t ukosnik = w.sciezka.rfind('/');
    // A folder entry opens its own path; a file opens its parent, or the target itself for a
    // top-level file. For example, "a/b/c.txt" gives "a/b".
    const std::string_view folder =
        w.folder ? std::string_view(w.sciezka)
                 : std::string_view(w.sciezka).substr(0, ukosnik == std::string::npos ? 0 : ukosnik);
    const Deskryptor gdzie = OtworzFolder(korzen, folder, utworzono);
    if (!gdzie) return blad(w.folder ? sciezka : sciezka.parent_path());
    if (!w.folder) {
      WpisOtwarty wpis(archiwum_, w.indeks);
      if (wpis.get() == nullptr) return blad(sciezka);
      std::uint64_t wpisu = 0;
      const auto czytaj = [&](char* bufor, std::size_t ile) -> long long {
        const zip_int64_t n = zip_fread(wpis.get(), bufor, ile);
        // Zero from zip_fread marks the end and is accepted only when exactly the checked size
        // came out. Getting more bytes than that also fails, so a wrong size recorded in the
        // archive aborts the file.
        if (n <= 0) return n < 0 || wpisu != w.rozmiar ? -1 : 0;
        wpisu += static_cast<std::uint64_t>(n);
        if (wpisu > w.rozmiar) return -1;
        zapisane += static_cast<std::uint64_t>(n);
        // Mid-entry progress is sent only when the whole percentage changes, and not at the
        // entry's last byte, since the report after the entry covers it. For example, with razem
        // 1000, bytes 0 to 9 stay at 0%.
        if (wpisu < w.rozmiar && razem > 0 && static_cast<int>(zapisane * 100 / razem) != procent) postep();
        return n;
      };
      bool istnial = false;
      const std::string nazwa = ukosnik == std::string::npos ? w.sciezka : w.sciezka.substr(ukosnik + 1);
      // The name is the part after the last slash, and ZapiszPlik gets the folder's descriptor,
      // never the full path.
      if (!ZapiszPlik(gdzie, nazwa, w.wykonywalny ? 0755 : 0644, jak.zastap, czytaj, &istnial)) return blad(sciezka);
      if (jak.zapisanoPlik) jak.zapisanoPlik(sciezka, !istnial);
    }
    // Reported after every entry, folders included, so the last entry brings the count to 100.
    postep();
  }
  // With no entries the loop reports nothing after 0, so 100 is sent here.
  if (wpisy.empty()) postep();
  return true;
}

}  // namespace tarsel
