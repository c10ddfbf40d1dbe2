/*
 * Builds a stand for update tests. The constructor writes the old game folder and the new
 * version's folder from fixed tables, giving each file its permissions, then creates the service
 * folder and starts the reference service. NowaWersja packs the new folder; Manifest and Odpowiedz
 * turn an archive into the signed answer; Wystaw puts both where the service serves them. Pobrano
 * then tells whether the archive was requested. Stara and Nowa are the expected folder pictures:
 * "mode:content" for each file and "d" for each folder.
 */
#include "wydanie_testowe.h"

#include <random>

#include "archiwa_testowe.h"
#include "odpowiedz.h"
#include "pakowanie.h"

namespace fs = std::filesystem;

namespace {

// A picture's worth of bytes that do not compress: the archive takes many
// blocks to download.
std::string Obraz() {
  // The fixed seed gives the same bytes on every call, so the file PlikiNowej writes matches the
  // one Nowa expects.
  std::mt19937 los(27);
  std::string bajty(96 * 1024, '\0');
  for (char& b : bajty) b = static_cast<char>(los());
  return bajty;
}

using Pliki = std::map<std::string, std::pair<std::string, fs::perms>>;

// Function-local statics: each table is built once, on first use.
const Pliki& PlikiStarej() {
  static const Pliki pliki{{"tarsel-sudoku", {"stara wersja", fs::perms(0755)}},
                           {"tarsel-sudoku_bcp", {"wersja sprzed dwoch", fs::perms(0755)}},
                           {"Plansza/plansza1.xml", {"stara plansza", fs::perms(0644)}},
                           {"Dane/obraz.png", {"obraz", fs::perms(0644)}}};
  return pliki;
}

const Pliki& PlikiNowej() {
  static const Pliki pliki{{"tarsel-sudoku", {"nowa wersja", fs::perms(0755)}},
                           {"Plansza/plansza1.xml", {"nowa plansza", fs::perms(0644)}},
                           {"Plansza/plansza2.xml", {"druga plansza", fs::perms(0644)}},
                           {"Pomoc/wstep.html", {"<p>Wstęp</p>", fs::perms(0644)}},
                           {"Dane/tlo.png", {Obraz(), fs::perms(0644)}}};
  return pliki;
}

void Zapisz(const FolderTymczasowy& tmp, const fs::path& folder, const Pliki& pliki) {
  for (const auto& [sciezka, plik] : pliki) {
    // tmp.Zapisz takes a path relative to the temporary root, so the folder is made relative
    // first. Permissions can only be set once the file exists.
    tmp.Zapisz(fs::relative(folder, tmp.Sciezka()) / sciezka, plik.first);
    fs::permissions(folder / sciezka, plik.second);
  }
}

}  // namespace

StanowiskoAktualizacji::StanowiskoAktualizacji() {
  Zapisz(tmp, gra, PlikiStarej());
  Zapisz(tmp, nowa, PlikiNowej());
  fs::create_directories(katalogSerwisu);
  serwis.Uruchom();
}

QByteArray StanowiskoAktualizacji::NowaWersja() const {
  const fs::path plik = tmp.Sciezka() / "spakowana.zip";
  // A non-empty result from SpakujFolder is an error, so the caller gets an empty archive.
  if (!tarsel::wydanie::SpakujFolder(nowa, plik).isEmpty()) return {};
  return CzytajPlik(plik);
}

tarsel::ManifestAktualizacji StanowiskoAktualizacji::Manifest(const QByteArray& archiwum, const QString& wersja,
                                                              const QDateTime& wydano) {
  // An invalid wydano, such as the default, becomes noon UTC on the day after DataWydania.
  return tarsel::wydanie::ManifestArchiwum(
      archiwum, wersja, wydano.isValid() ? wydano : QDateTime(DataWydania.addDays(1), QTime(12, 0), Qt::UTC));
}

QByteArray StanowiskoAktualizacji::Odpowiedz(const tarsel::ManifestAktualizacji& manifest, const QByteArray& prywatny) {
  // {adres} stays in the URL for the service to fill with its own address. An empty prywatny
  // selects the test key.
  return tarsel::wydanie::OdpowiedzAktualizacji(manifest, "{adres}sud.cab",
                                                prywatny.isEmpty() ? Klucze().prywatny : prywatny);
}

void StanowiskoAktualizacji::Wystaw(const QByteArray& archiwum, const QByteArray& odpowiedz) const {
  ZapiszPlik(katalogSerwisu / "sud.cab", archiwum);
  ZapiszPlik(katalogSerwisu / "zr-online.txt", odpowiedz);
}

bool StanowiskoAktualizacji::Pobrano() const { return serwis.Zapytania().contains("/sud.cab"); }

std::map<std::string, std::string> StanowiskoAktualizacji::Stara() {
  return {{"tarsel-sudoku", "755:stara wersja"},
          {"tarsel-sudoku_bcp", "755:wersja sprzed dwoch"},
          {"Plansza", "d"},
          {"Plansza/plansza1.xml", "644:stara plansza"},
          {"Dane", "d"},
          {"Dane/obraz.png", "644:obraz"}};
}

// After the update, the backup holds the old program, and obraz.png remains even though the new
// version lacks it.
std::map<std::string, std::string> StanowiskoAktualizacji::Nowa() {
  auto nowa = std::map<std::string, std::string>{{"tarsel-sudoku", "755:nowa wersja"},
                                                 {"tarsel-sudoku_bcp", "755:stara wersja"},
                                                 {"Plansza", "d"},
                                                 {"Plansza/plansza1.xml", "644:nowa plansza"},
                                                 {"Plansza/plansza2.xml", "644:druga plansza"},
                                                 {"Pomoc", "d"},
                                                 {"Pomoc/wstep.html", "644:<p>Wstęp</p>"},
                                                 {"Dane", "d"},
                                                 {"Dane/obraz.png", "644:obraz"}};
  // The bytes are random, so they go through ObrazPliku rather than straight into the string.
  nowa["Dane/tlo.png"] = "644:" + ObrazPliku(Obraz());
  return nowa;
}
