// The Debian package as cpack made it: its control fields and dependencies,
// its files (all under /usr, no maintainer scripts, so removing it leaves the
// players' data in their homes), the desktop entry, the icons and the
// metainfo with their validators, lintian, and the game started headless
// from the package unpacked into a temporary root.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "app/tozsamosc.h"
#include "dane_startu.h"
#include "data/foldery.h"
#include "folder_tymczasowy.h"
#include "klucz_wpisu.h"
#include "serwis_wzorcowy.h"
#include "tresc_pliku.h"

namespace fs = std::filesystem;

namespace {

struct Wynik {
  int kod = -1;
  std::string wyjscie, bledy;
};

// Runs a program to its end (at most two minutes) with the event loop
// turning, so that a service of this process answers meanwhile.
Wynik Uruchom(const QString& program, const QStringList& argumenty,
              const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(env);
  QEventLoop petla;
  QObject::connect(&p, &QProcess::finished, &petla, &QEventLoop::quit);
  QObject::connect(&p, &QProcess::errorOccurred, &petla, &QEventLoop::quit);
  QTimer::singleShot(120000, &petla, &QEventLoop::quit);
  p.start(program, argumenty);
  petla.exec();
  if (p.state() != QProcess::NotRunning) {
    p.kill();
    p.waitForFinished();
    return {-1, p.readAllStandardOutput().toStdString(), "did not end in time"};
  }
  const int kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return {kod, p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

struct Pakiet : ::testing::Test {
  static inline FolderTymczasowy* tmp = nullptr;
  static inline fs::path korzen, sterowanie;

  static void SetUpTestSuite() {
    tmp = new FolderTymczasowy;
    korzen = tmp->Sciezka() / "korzen";
    sterowanie = tmp->Sciezka() / "sterowanie";
    ASSERT_TRUE(fs::is_regular_file(TARSEL_PAKIET)) << TARSEL_PAKIET << ": run cpack first (make deb)";
    ASSERT_EQ(Uruchom("dpkg-deb", {"-x", TARSEL_PAKIET, Q(korzen)}).kod, 0);
    ASSERT_EQ(Uruchom("dpkg-deb", {"-e", TARSEL_PAKIET, Q(sterowanie)}).kod, 0);
  }
  static void TearDownTestSuite() {
    delete tmp;
    tmp = nullptr;
  }

  static std::string Pole(const char* pole) {
    const Wynik w = Uruchom("dpkg-deb", {"-f", TARSEL_PAKIET, pole});
    EXPECT_EQ(w.kod, 0) << w.bledy;
    std::string t = w.wyjscie;
    while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.pop_back();
    return t;
  }
};

}  // namespace

TEST_F(Pakiet, NameVersionAndTheLibrariesAndFontsItNeeds) {
  EXPECT_EQ(Pole("Package"), "tarsel-sudoku");
  EXPECT_EQ(Pole("Version"), TARSEL_WERSJA_PAKIETU);
  EXPECT_EQ(Pole("Section"), "games");
  EXPECT_EQ(fs::path(TARSEL_PAKIET).filename().string(),
            "tarsel-sudoku_" TARSEL_WERSJA_PAKIETU "_" + Pole("Architecture") + ".deb");
  // The package names of Depends, without their versions.
  std::set<std::string> zalezne;
  const std::string depends = Pole("Depends");
  const std::regex nazwa(R"(([a-z0-9][a-z0-9.+-]*)\s*(\([^)]*\))?\s*(,|$))");
  for (auto it = std::sregex_iterator(depends.begin(), depends.end(), nazwa); it != std::sregex_iterator(); ++it)
    zalezne.insert((*it)[1].str());
  for (const char* p : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6network6", "libqt6printsupport6",
                        "libzip4", "libsodium23", "libpugixml1v5", "zlib1g", "libc6", "libstdc++6",
                        "fonts-liberation2", "qt6-translations-l10n"})
    EXPECT_TRUE(zalezne.count(p)) << p << " missing from: " << depends;
  for (const std::string& p : zalezne) EXPECT_FALSE(p.ends_with("-dev")) << p;
}

// Every file lies under /usr and no maintainer script runs on removal: the
// players' data in their homes outlives `apt remove`. Each link leads to a
// file of the package.
TEST_F(Pakiet, OnlyFilesUnderUsrAndNoMaintainerScripts) {
  std::set<std::string> skrypty;
  for (const auto& w : fs::directory_iterator(sterowanie)) skrypty.insert(w.path().filename().string());
  EXPECT_EQ(skrypty, (std::set<std::string>{"control", "md5sums"}));
  std::set<std::string> gora;
  for (const auto& w : fs::directory_iterator(korzen)) gora.insert(w.path().filename().string());
  EXPECT_EQ(gora, std::set<std::string>{"usr"});
  int linki = 0;
  for (const auto& w : fs::recursive_directory_iterator(korzen)) {
    if (!w.is_symlink()) continue;
    ++linki;
    const fs::path cel = fs::read_symlink(w.path());
    EXPECT_TRUE(cel.is_relative()) << w.path();
    const fs::path dokad = fs::weakly_canonical(w.path().parent_path() / cel);
    EXPECT_TRUE(fs::exists(dokad)) << w.path() << " -> " << cel;
    EXPECT_EQ(dokad.string().rfind(fs::canonical(korzen).string() + "/", 0), 0u) << w.path() << " -> " << cel;
  }
  EXPECT_EQ(linki, 4);  // the command and the program folder's three data folders

  const fs::path usr = korzen / "usr";
  EXPECT_EQ(fs::read_symlink(usr / "games/tarsel-sudoku"), "../lib/tarsel-sudoku/tarsel-sudoku");
  const auto prawa = fs::status(usr / "lib/tarsel-sudoku/tarsel-sudoku").permissions();
  EXPECT_EQ(prawa & fs::perms::owner_exec, fs::perms::owner_exec);
  for (const char* plik :
       {"share/tarsel-sudoku/Plansza/plansza1.xml", "share/tarsel-sudoku/Dane/source1.dxg",
        "share/tarsel-sudoku/Dane/opcje_pakiet.png", "share/tarsel-sudoku/Pomoc/obrazy/ekran-wyboru.png",
        "lib/tarsel-sudoku/Plansza/plansza1.xml", "share/man/man6/tarsel-sudoku.6.gz",
        "share/doc/tarsel-sudoku/copyright", "share/doc/tarsel-sudoku/changelog.gz",
        "share/doc/tarsel-sudoku/umowa_licencyjna.html"})
    EXPECT_TRUE(fs::is_regular_file(usr / plik)) << plik;
  // The fonts and Qt's Polish texts come from their packages.
  EXPECT_FALSE(fs::exists(usr / "lib/tarsel-sudoku/Czcionki"));
  EXPECT_FALSE(fs::exists(usr / "lib/tarsel-sudoku/Tlumaczenia"));
}

// The entry starts the command of the package, names its icon, and names
// the class the game gives its windows; desktop-file-validate accepts it.
TEST_F(Pakiet, DesktopEntryMatchesTheWindowAndTheIconsOfTheTheme) {
  const fs::path plik = korzen / "usr/share/applications" / (std::string(tarsel::IdentyfikatorGry) + ".desktop");
  const auto wpis = TrescPliku(plik);
  ASSERT_TRUE(wpis) << plik;
  const Wynik w = Uruchom("desktop-file-validate", {Q(plik)});
  EXPECT_EQ(w.kod, 0) << w.wyjscie << w.bledy;
  EXPECT_EQ(w.wyjscie + w.bledy, "");
  EXPECT_TRUE(fs::exists(korzen / "usr/games" / KluczWpisu(*wpis, "Exec")));
  EXPECT_EQ(KluczWpisu(*wpis, "StartupWMClass"), tarsel::IdentyfikatorGry);
  EXPECT_NE(KluczWpisu(*wpis, "Categories").find("Game;"), std::string::npos);
  const std::string ikona = KluczWpisu(*wpis, "Icon");
  EXPECT_EQ(ikona, tarsel::IdentyfikatorGry);
  std::set<int> rozmiary;
  for (const auto& w : fs::recursive_directory_iterator(korzen / "usr/share/icons")) {
    if (!w.is_regular_file()) continue;
    SCOPED_TRACE(w.path().string());
    EXPECT_EQ(w.path().filename(), ikona + ".png");
    const QImage obraz(Q(w.path()));
    const std::string folder = w.path().parent_path().parent_path().filename().string();
    EXPECT_EQ(folder, std::to_string(obraz.width()) + "x" + std::to_string(obraz.height()));
    EXPECT_EQ(w.path().parent_path().parent_path().parent_path().filename(), "hicolor");
    EXPECT_TRUE(obraz.hasAlphaChannel());
    rozmiary.insert(obraz.width());
  }
  EXPECT_EQ(rozmiary, (std::set<int>{48, 64, 128, 256}));
}

// AppStream accepts the metainfo; it launches the package's desktop entry,
// has both summaries, shows pictures of docs/ and names this version as its
// newest release.
TEST_F(Pakiet, MetainfoPassesAppstreamAndDescribesThisVersion) {
  std::vector<fs::path> pliki;
  for (const auto& w : fs::directory_iterator(korzen / "usr/share/metainfo")) pliki.push_back(w.path());
  ASSERT_EQ(pliki.size(), 1u);
  const fs::path plik = pliki[0];
  EXPECT_TRUE(plik.string().ends_with(".metainfo.xml"));
  const Wynik w = Uruchom("appstreamcli", {"validate", "--no-net", Q(plik)});
  EXPECT_EQ(w.kod, 0) << w.wyjscie << w.bledy;
  const std::string xml = *TrescPliku(plik);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(xml, m, std::regex("<id>([^<]+)</id>")));
  EXPECT_EQ(plik.filename(), m[1].str() + ".metainfo.xml");
  EXPECT_NE(xml.find("<launchable type=\"desktop-id\">" + std::string(tarsel::IdentyfikatorGry) + ".desktop</launchable>"),
            std::string::npos);
  EXPECT_TRUE(std::regex_search(xml, std::regex("<summary>[^<]+</summary>")));
  EXPECT_TRUE(std::regex_search(xml, std::regex("<summary xml:lang=\"pl\">[^<]+</summary>")));
  EXPECT_NE(xml.find("<content_rating type=\"oars-1.1\""), std::string::npos);
  ASSERT_TRUE(std::regex_search(xml, m, std::regex("<release version=\"([^\"]+)\"")));
  EXPECT_EQ(m[1].str(), TARSEL_WERSJA_PAKIETU);
  int obrazy = 0;
  const std::regex obraz("<image>[^<]*/([^/<]+)</image>");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), obraz); it != std::sregex_iterator(); ++it, ++obrazy)
    EXPECT_TRUE(fs::exists(fs::path(TARSEL_DOCS) / (*it)[1].str())) << (*it)[1].str();
  EXPECT_GE(obrazy, 3);
}

// Lintian finds neither an error nor a warning (its notes are in the README).
TEST_F(Pakiet, LintianFindsNoErrorOrWarning) {
  const Wynik w = Uruchom("lintian", {"--fail-on", "error,warning", "--tag-display-limit", "0", TARSEL_PAKIET});
  EXPECT_EQ(w.kod, 0) << w.wyjscie << w.bledy;
  EXPECT_EQ(w.wyjscie, "");
}

// The game from the unpacked package, as its desktop entry starts it, with
// one player: it shows its first frame and ends. It asks the service for the
// news only: a packaged game never asks for an update, even one on offer.
TEST_F(Pakiet, TheGameStartsFromThePackageAndAsksForNoUpdate) {
  FolderTymczasowy dom, serwisu;
  serwisu.Zapisz("zr-online.txt", "wersja=9.9.9.9&adres_url={adres}sud.cab&rozmiar=1");
  tarsel::SerwisWzorcowy serwis(serwisu.Sciezka());
  ASSERT_TRUE(serwis.Uruchom());
  const fs::path program = fs::canonical(korzen / "usr/games/tarsel-sudoku").parent_path();
  const tarsel::Foldery foldery = tarsel::UstalFoldery(program, dom.Sciezka() / ".local/share");
  tarsel::PrzygotujDaneStartu(foldery, "Ola");
  dom.Zapisz(".local/share/Tarsel SUDOKU/settings.ini", "[Serwis]\nAdres=" + serwis.Adres().toStdString() + "\n");

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", Q(dom.Sciezka()));
  env.insert("XDG_DATA_HOME", Q(dom.Sciezka() / ".local/share"));
  env.insert("XDG_CONFIG_HOME", Q(dom.Sciezka() / ".config"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("TARSEL_POMIAR_STARTU", "1");
  const Wynik w = Uruchom(Q(korzen / "usr/games/tarsel-sudoku"), {}, env);
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_EQ(w.wyjscie, "pierwsza klatka\n") << w.bledy;
  ASSERT_EQ(serwis.Zapytania().size(), 1) << serwis.Zapytania().join(" ").toStdString();
  EXPECT_TRUE(serwis.Zapytania()[0].startsWith("/usage/komunikacja/zr1/")) << serwis.Zapytania()[0].toStdString();
}
