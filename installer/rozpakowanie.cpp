#include "rozpakowanie.h"

#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <memory>
#include <vector>

namespace instalator {

namespace fs = std::filesystem;

namespace {

struct Wpis {
  zip_uint64_t indeks;
  std::string nazwa;
  bool folder;
  zip_uint64_t rozmiar;
};

struct Zamykanie {
  void operator()(zip_t* z) const { zip_discard(z); }
};

QString Nazwa(const fs::path& p) { return QString::fromStdString(p.string()); }

bool Link(zip_t* z, zip_uint64_t i) {
  zip_uint8_t system = 0;
  zip_uint32_t atrybuty = 0;
  if (zip_file_get_external_attributes(z, i, 0, &system, &atrybuty) != 0) return true;
  return system == ZIP_OPSYS_UNIX && S_ISLNK(atrybuty >> 16);
}

bool ZapiszWpis(zip_t* z, const Wpis& w, const fs::path& plik) {
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> zrodlo(zip_fopen_index(z, w.indeks, 0), zip_fclose);
  if (!zrodlo) return false;
  std::error_code ec;
  if (fs::is_symlink(plik, ec) || fs::exists(plik, ec)) {
    if (fs::is_directory(plik, ec) && !fs::is_symlink(plik, ec)) return false;
    fs::remove(plik, ec);  // read-only files are replaced too
  }
  std::ofstream wy(plik, std::ios::binary | std::ios::trunc);
  if (!wy) return false;
  std::vector<char> bufor(1 << 16);
  zip_uint64_t razem = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(zrodlo.get(), bufor.data(), bufor.size());
    if (n < 0) return false;
    if (n == 0) break;
    wy.write(bufor.data(), n);
    razem += static_cast<zip_uint64_t>(n);
  }
  wy.close();
  return wy.good() && razem == w.rozmiar;
}

}  // namespace

bool NazwaWewnatrz(std::string_view nazwa) {
  if (nazwa.empty() || nazwa.front() == '/' || nazwa.find('\\') != std::string_view::npos ||
      nazwa.find(':') != std::string_view::npos || nazwa.find_first_of(std::string_view("\0\n\r", 3)) != std::string_view::npos)
    return false;
  std::size_t poczatek = 0;
  while (poczatek <= nazwa.size()) {
    const std::size_t koniec = std::min(nazwa.find('/', poczatek), nazwa.size());
    if (nazwa.substr(poczatek, koniec - poczatek) == "..") return false;
    poczatek = koniec + 1;
  }
  return true;
}

QString Rozpakuj(const fs::path& archiwum, const fs::path& cel, const std::function<void(int)>& postep,
                 SpisInstalacji& spis) {
  int blad = 0;
  std::unique_ptr<zip_t, Zamykanie> z(zip_open(archiwum.c_str(), ZIP_RDONLY, &blad));
  if (!z) return QStringLiteral("Nie można otworzyć archiwum %1.").arg(Nazwa(archiwum));
  const fs::path baza = cel.lexically_normal() / "";
  std::vector<Wpis> wpisy;
  zip_uint64_t razem = 0;
  const zip_int64_t liczba = zip_get_num_entries(z.get(), 0);
  for (zip_int64_t i = 0; i < liczba; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
      return QStringLiteral("Archiwum %1 jest uszkodzone.").arg(Nazwa(archiwum));
    const std::string nazwa = st.name;
    const fs::path dokad = (baza / nazwa).lexically_normal();
    if (!NazwaWewnatrz(nazwa) || Link(z.get(), static_cast<zip_uint64_t>(i)) ||
        !dokad.string().starts_with(baza.string()) || dokad == baza)
      return QStringLiteral("Archiwum %1 zawiera niedozwoloną ścieżkę: %2")
          .arg(Nazwa(archiwum), QString::fromStdString(nazwa));
    const bool folder = nazwa.back() == '/';
    wpisy.push_back({static_cast<zip_uint64_t>(i), nazwa, folder, folder ? 0 : st.size});
    razem += folder ? 0 : st.size;
  }
  postep(0);
  if (!UtworzFoldery(baza, spis)) return QStringLiteral("Nie można utworzyć folderu %1.").arg(Nazwa(cel));
  zip_uint64_t zapisane = 0;
  for (const Wpis& w : wpisy) {
    const fs::path dokad = (baza / w.nazwa).lexically_normal();
    if (w.folder) {
      if (!UtworzFoldery(dokad, spis)) return QStringLiteral("Nie można utworzyć folderu %1.").arg(Nazwa(dokad));
    } else {
      UtworzFoldery(dokad.parent_path(), spis);
      if (!ZapiszWpis(z.get(), w, dokad)) return QStringLiteral("Nie można zapisać pliku %1.").arg(Nazwa(dokad));
      DodajPlik(spis, dokad);
      zapisane += w.rozmiar;
    }
    postep(razem == 0 ? 100 : static_cast<int>((zapisane * 100 + razem / 2) / razem));
  }
  return {};
}

}  // namespace instalator
