/*
 * Builds the installer tests' fixtures: zip archives written with libzip from a list of entries, a
 * reader that turns a missing file into an empty string, and a temporary home laid out like an
 * installation medium. DomTestowy builds its su.cab with ZrobZip, so it throws when ZrobZip does.
 */
#include "zip_testowy.h"

#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <stdexcept>

#include "tresc_pliku.h"

namespace fs = std::filesystem;

// ZIP_TRUNCATE starts empty even if the file exists. The buffer source is read only at zip_close,
// so the contents in wpisy must live until then, which holds for the call's duration.
void ZrobZip(const fs::path& archiwum, const std::vector<WpisZip>& wpisy) {
  int blad = 0;
  zip_t* z = zip_open(archiwum.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &blad);
  if (!z) throw std::runtime_error("zip_open");
  for (const WpisZip& w : wpisy) {
    zip_int64_t i;
    if (w.nazwa.ends_with('/')) {
      i = zip_dir_add(z, w.nazwa.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      zip_source_t* s = zip_source_buffer(z, w.tresc.data(), w.tresc.size(), 0);
      // ZIP_FL_OVERWRITE makes a repeated name replace the earlier entry.
      i = zip_file_add(z, w.nazwa.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    }
    if (i < 0) throw std::runtime_error("zip add " + w.nazwa);
    // A Unix mode of S_IFLNK in the upper 16 bits marks a link, whose content is its target.
    if (w.link)
      zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
  }
  if (zip_close(z) != 0) throw std::runtime_error("zip_close");
}

// Missing, unreadable and empty files all give "".
std::string Czytaj(const fs::path& plik) { return TrescPliku(plik).value_or(std::string()); }

// Only nosnik and the icon folders are created; the desktop folders under dom are bare paths.
DomTestowy::DomTestowy() {
  korzen = tmp.path().toStdString();
  nosnik = korzen / "nosnik";
  dom = korzen / "dom";
  fs::create_directories(nosnik);
  for (const char* plik : {"lang_su.ini", "index_lic.html", "Odinstaluj_PV_Tarsel_SUDOKU.sh"})
    fs::copy_file(fs::path(TARSEL_NOSNIK_ZRODLA) / plik, nosnik / plik);
  std::ofstream(nosnik / "control.zr_") << "#!/bin/sh\necho gra\n";
  ZrobZip(nosnik / "su.cab", {{"Plansza/", ""},
                              {"Plansza/plansza1.xml", "<SUDOKU/>"},
                              {"Dane/source1.dxg", std::string(3000, 'x')}});
  for (const char* rozmiar : {"48x48", "256x256"}) {
    fs::create_directories(nosnik / "Ikony" / rozmiar / "apps");
    std::ofstream(nosnik / "Ikony" / rozmiar / "apps/tarsel-sudoku.png") << "ikona " << rozmiar;
  }
  foldery.baza = dom / ".local/opt/";
  foldery.aplikacje = dom / ".local/share/applications/";
  foldery.katalogiMenu = dom / ".local/share/desktop-directories/";
  foldery.menuScalone = dom / ".config/menus/applications-merged/";
  foldery.pulpit = dom / "Pulpit/";
  foldery.ikony = dom / ".local/share/icons/hicolor/";
}
