// The medium made by the build (target nosnik, what `make dist` copies):
// unpacked from its tarball, installed through the six screens into a
// temporary home, the game started from its menu entry until its first
// frame, then removed by the uninstall script.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTemporaryDir>
#include <algorithm>
#include <regex>

#include "dane_startu.h"
#include "data/foldery.h"
#include "instalacja.h"
#include "jedna_kopia.h"
#include "klucz_wpisu.h"
#include "okno_instalatora.h"
#include "zip_testowy.h"

namespace fs = std::filesystem;
using namespace instalator;

namespace {

// Stands in for the installer's dialogs: it records the text of each message and answers every one
// with 2, whatever buttons it offers, and it turns down every request to pick a folder.
struct Okna : OknaInstalatora {
  QStringList komunikaty;
  int PokazKomunikat(const Komunikat& k) override {
    komunikaty << k.tekst;
    return 2;
  }
  bool WybierzFolder(QString&, const WyborFolderu&) override { return false; }
};

// Records each program the installer asks to start and reports success without starting anything,
// so a test can check afterwards whether a launch was asked for.
struct Powloka_ : Powloka {
  QStringList uruchomione;
  bool Uruchom(const QString& p, const QStringList&, const QString&) override {
    uruchomione << p;
    return true;
  }
  void OtworzAdres(const QString&) override {}
};

// Starts from the real environment and points HOME and the XDG data and config homes into the test
// home, so menu entries, icons and player data are written and looked up there. The offscreen Qt
// platform lets the game and installer run without a display.
QProcessEnvironment Srodowisko(const fs::path& dom) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", QString::fromStdString(dom.string()));
  env.insert("XDG_DATA_HOME", QString::fromStdString((dom / ".local/share").string()));
  env.insert("XDG_CONFIG_HOME", QString::fromStdString((dom / ".config").string()));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  return env;
}

// The value of a key of a desktop entry.
std::string Klucz(const fs::path& wpis, const std::string& klucz) { return KluczWpisu(Czytaj(wpis), klucz); }

// The tarball is unpacked once for the whole suite into one temporary folder that every test reads
// through nosnik. The folder is deleted in TearDownTestSuite.
struct Nosnik : ::testing::Test {
  static inline QTemporaryDir* tmp = nullptr;
  static inline fs::path nosnik;
  static void SetUpTestSuite() {
    tmp = new QTemporaryDir;
    QProcess tar;
    tar.setWorkingDirectory(tmp->path());
    // tar runs in the temporary folder, so the archive unpacks there. TARSEL_NOSNIK names the
    // build folder that holds the tarball, and the unpacking gets two minutes.
    tar.start("tar", {"xzf", TARSEL_NOSNIK "/Tarsel_SUDOKU.tar.gz"});
    ASSERT_TRUE(tar.waitForFinished(120000));
    ASSERT_EQ(tar.exitCode(), 0);
    // The archive holds a single top folder, Tarsel_SUDOKU, and every path below is taken relative
    // to it.
    nosnik = fs::path(tmp->path().toStdString()) / "Tarsel_SUDOKU";
  }
  static void TearDownTestSuite() { delete tmp; }
};

}  // namespace

TEST_F(Nosnik, HoldsEveryFileTheInstallerReads) {
  for (const char* plik : {"PV_Tarsel_SUDOKU_instaluj", "PV_Tarsel_SUDOKU_instaluj.bin", "control.zr_", "su.cab",
                           "lang_su.ini", "index_lic.html", "Odinstaluj_PV_Tarsel_SUDOKU.sh", "biblioteki.txt",
                           "Ikony/48x48/apps/tarsel-sudoku.png", "Ikony/64x64/apps/tarsel-sudoku.png",
                           "Ikony/128x128/apps/tarsel-sudoku.png", "Ikony/256x256/apps/tarsel-sudoku.png"})
    EXPECT_TRUE(fs::is_regular_file(nosnik / plik)) << plik;
  // The libraries the two programs load, each with the package that brings
  // it, for the start script's message.
  const std::string biblioteki = "\n" + Czytaj(nosnik / "biblioteki.txt");
  // Each expected line is a library name, a space, then its package. The "\n" put in front of the
  // file's content lets its first line match the "\n…\n" search too. A final line with no trailing
  // newline would not match.
  for (const char* wiersz : {"libQt6Core.so.6 libqt6core6", "libQt6Gui.so.6 libqt6gui6", "libQt6Widgets.so.6 libqt6widgets6",
                             "libQt6Network.so.6 libqt6network6", "libQt6PrintSupport.so.6 libqt6printsupport6",
                             "libzip.so.4 libzip4", "libsodium.so.23 libsodium23", "libpugixml.so.1 libpugixml1v5",
                             "libxcb.so.1 libxcb1"})
    EXPECT_NE(biblioteki.find(std::string("\n") + wiersz + "\n"), std::string::npos) << wiersz << "\n" << biblioteki;
  QStringList brakujace;
  // Wczytaj adds the name of each resource it cannot find to brakujace, so an empty list means the
  // whole set loaded.
  const ZasobyInstalatora z = ZasobyInstalatora::Wczytaj(nosnik / "Resource", &brakujace);
  EXPECT_TRUE(brakujace.isEmpty()) << brakujace.join(", ").toStdString();
  // The installer's background must be exactly 900×700 and carry an alpha channel.
  EXPECT_EQ(z.tlo.size(), QSize(900, 700));
  EXPECT_TRUE(z.tlo.hasAlphaChannel());
  // Ten icon and mask pairs, numbered 0 through 9, must sit beside the background.
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(fs::exists(nosnik / "Resource" / ("ikona" + std::to_string(i) + ".png")));
    EXPECT_TRUE(fs::exists(nosnik / "Resource" / ("maska" + std::to_string(i) + ".png")));
  }
  // Every key the wizard reads has a text.
  const std::string jezyk = Czytaj(nosnik / "lang_su.ini");
  // Each key has to follow a newline and carry a non-empty value. Nothing is put in front of the
  // text here, so a key on the file's very first line would not be found.
  for (const char* klucz :
       {"FolderDoc", "NazwaExeca", "NazwaSkrotu", "lblEkran1_1", "lblEkran1_2", "cbEkran2_Lic", "btnPokazUmowe",
        "lblEkran3_1", "lblEkran3_2", "lblEkran3_3", "lblEkran3_4", "cbEkran3_1", "cbEkran3_2", "gbEkran3_1",
        "btnFolderDocelowy", "lblEkran5_1", "lblEkran5_2", "lblEkran5_3", "memoEkran5_1", "lblEkran6_1", "lblEkran7_1",
        "lblEkran7_2", "cbEkran7_1", "Komunikat1", "Komunikat2", "Komunikat3", "Komunikat4", "PrzyciskKomunikat4_1",
        "PrzyciskKomunikat4_2", "Komunikat5", "Komunikat8", "PrzyciskKomunikat8_1", "PrzyciskKomunikat8_2",
        "KomunikatLic", "Komunikat9", "Komunikat10", "Komunikat11", "NazwaOdinstalowania", "OpisProduktu1",
        "OpisProduktu2", "OpisProduktu3", "OpisProduktu4"})
    EXPECT_TRUE(std::regex_search(jezyk, std::regex(std::string("\n") + klucz + "=[^\n]+"))) << klucz;
}

TEST_F(Nosnik, InstallsThroughTheSixScreensStartsFromItsMenuEntryAndUninstalls) {
  QTemporaryDir domTmp;
  const fs::path dom = domTmp.path().toStdString();
  FolderyPulpitu f{dom / ".local/opt/", dom / ".local/share/applications/", dom / ".local/share/desktop-directories/",
                   dom / ".config/menus/applications-merged/", dom / "Pulpit/", dom / ".local/share/icons/hicolor/"};
  Okna okna;
  Powloka_ powloka;
  {
    TfrmInstalator k(UstawieniaInstalatora{nosnik, f, ZasobyInstalatora::Wczytaj(nosnik / "Resource", nullptr), {}, false},
                     okna, powloka);
    k.show();
    const auto klik = [&](const char* n) { k.findChild<QAbstractButton*>(n)->click(); };
    // Holds the screen number seen at the start and after each click.
    std::vector<int> ekrany{k.KtoryEkran()};
    klik("btnDalej");
    ekrany.push_back(k.KtoryEkran());
    k.findChild<QCheckBox*>("cbEkran2_Lic")->click();
    for (int i = 0; i < 3; ++i) {
      klik("btnDalej");
      ekrany.push_back(k.KtoryEkran());
    }
    // Starting at 1, Next gives 2; after the licence box is ticked, three more Nexts give 3, 5 and
    // 7, so this path skips screens 4 and 6. On failure the messages shown are printed.
    EXPECT_EQ(ekrany, (std::vector<int>{1, 2, 3, 5, 7})) << okna.komunikaty.join("|").toStdString();
    ASSERT_EQ(k.BladInstalacji(), QString());
    // The last screen's box is toggled before finishing; the empty launch list then shows that
    // finishing started nothing.
    k.findChild<QCheckBox*>("cbEkran7_1")->click();
    klik("btnDalej");
    EXPECT_TRUE(powloka.uruchomione.isEmpty());
  }
  // The default target is the base folder plus the maker and game group.
  const fs::path gra = dom / ".local/opt/Kalmeria/Tarsel SUDOKU";
  for (const char* plik : {"tarsel-sudoku", "zr.dat", "Odinstaluj_PV_Tarsel_SUDOKU.sh",
                           "Plansza/plansza1.xml", "Dane/source1.dxg", "Pomoc", "Czcionki/LiberationSans-Regular.ttf",
                           "Tlumaczenia/qtbase_pl.qm"})
    EXPECT_TRUE(fs::exists(gra / plik)) << plik;

  // The game from its menu entry, with one player and the online checks
  // pointed at a closed loopback port.
  const fs::path wpis = f.aplikacje / "Kalmeria/Tarsel SUDOKU/Tarsel SUDOKU.desktop";
  // The Exec value wraps the whole path in double quotes, because the path contains a space. The
  // quotes are stripped before comparing it with the installed binary.
  std::string exec = Klucz(wpis, "Exec");
  ASSERT_TRUE(exec.size() > 2 && exec.front() == '"' && exec.back() == '"') << exec;
  exec = exec.substr(1, exec.size() - 2);
  EXPECT_EQ(exec, (gra / "tarsel-sudoku").string());
  // The icon from the user's theme, as big as its folder says.
  EXPECT_EQ(Klucz(wpis, "StartupWMClass"), "tarsel-sudoku");
  const std::string ikona = Klucz(wpis, "Icon");
  // For each size, e.g. 64, the icon must be in hicolor/64x64/apps and really be 64×64 pixels.
  for (int bok : {48, 64, 128, 256}) {
    const std::string rozmiar = std::to_string(bok) + "x" + std::to_string(bok);
    EXPECT_EQ(QImage(QString::fromStdString((f.ikony / rozmiar / "apps" / (ikona + ".png")).string())).size(),
              QSize(bok, bok)) << rozmiar;
  }
  // The player data is placed where the game will look for it, so the run starts straight into
  // play.
  const tarsel::Foldery foldery = tarsel::UstalFoldery(gra, dom / ".local/share");
  tarsel::PrzygotujDaneStartu(foldery, "Ola");
  QProcess p;
  QProcessEnvironment env = Srodowisko(dom);
  // With TARSEL_POMIAR_STARTU set, the game is expected to print "pierwsza klatka" and exit with 0
  // once its first frame is drawn.
  env.insert("TARSEL_POMIAR_STARTU", "1");
  p.setProcessEnvironment(env);
  // The game starts in the entry's Path folder, the same way a menu launch would start it.
  p.setWorkingDirectory(QString::fromStdString(Klucz(wpis, "Path")));
  p.start(QString::fromStdString(exec), {});
  ASSERT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  EXPECT_EQ(p.readAllStandardOutput().trimmed(), "pierwsza klatka");

  QProcess u;
  u.setProcessEnvironment(Srodowisko(dom));
  // --tak gives the script its consent up front; without it, the script removes nothing when no
  // terminal is attached.
  u.start(QString::fromStdString((gra / "Odinstaluj_PV_Tarsel_SUDOKU.sh").string()), {"--tak"});
  ASSERT_TRUE(u.waitForFinished(60000));
  EXPECT_EQ(u.exitCode(), 0) << u.readAllStandardError().toStdString();
  EXPECT_FALSE(fs::exists(gra));
  EXPECT_FALSE(fs::exists(wpis));
  EXPECT_FALSE(fs::exists(f.pulpit / "Tarsel SUDOKU.desktop"));
  // Every folder of the icon theme was made for the game's icon, so the whole icons tree goes.
  EXPECT_FALSE(fs::exists(dom / ".local/share/icons"));
  // The player data written before the run outlives the removal.
  EXPECT_TRUE(fs::exists(foldery.Danych / "Dane/dane.xml"));
}

// Installed into a folder of the user's that holds their files, in the
// folder itself and in the game's folder under it, the game is removed and
// every file of the user's stays; the removal program and the group's
// removal entry go with the game.
TEST_F(Nosnik, InstalledAmongTheUsersFilesItsRemovalLeavesThem) {
  QTemporaryDir domTmp;
  const fs::path dom = domTmp.path().toStdString();
  // The game folder exists before installing, and both it and its parent hold a file of the
  // user's.
  const fs::path dokumenty = dom / "Dokumenty", gra = dokumenty / "Tarsel SUDOKU";
  fs::create_directories(gra);
  std::ofstream(dokumenty / "list.txt") << "moj list";
  std::ofstream(gra / "notatki.txt") << "moje notatki";
  FolderyPulpitu f{dom / ".local/opt/", dom / ".local/share/applications/", dom / ".local/share/desktop-directories/",
                   dom / ".config/menus/applications-merged/", dom / "Pulpit/", dom / ".local/share/icons/hicolor/"};
  OknaTestowe okna;
  // The folder the test windows hand back when asked; picking Dokumenty makes the game go into its
  // Tarsel SUDOKU subfolder.
  okna.folder = QString::fromStdString(dokumenty.string());
  Powloka_ powloka;
  {
    TfrmInstalator k(UstawieniaInstalatora{nosnik, f, ZasobyInstalatora::Wczytaj(nosnik / "Resource", nullptr), {0, 10}, false},
                     okna, powloka);
    k.show();
    k.findChild<QAbstractButton*>("btnDalej")->click();
    k.findChild<QCheckBox*>("cbEkran2_Lic")->click();
    k.findChild<QAbstractButton*>("btnDalej")->click();
    k.findChild<QAbstractButton*>("btnFolderDocelowy")->click();
    k.findChild<QAbstractButton*>("btnDalej")->click();  // "Instaluj tutaj" to the folder that is not empty
    k.findChild<QAbstractButton*>("btnDalej")->click();
    // The run still reaches screen 7 after the question, so the answer the test windows give lets
    // the installation go on into the folder that is not empty.
    ASSERT_EQ(k.KtoryEkran(), 7) << (okna.pokazane.empty() ? "" : okna.pokazane.back().tekst.toStdString());
    ASSERT_EQ(okna.pokazane.size(), 1u);
    // Exactly one message appears, the question about the folder that is not empty.
    EXPECT_EQ(okna.pokazane[0].tekst, "Wskazany folder gry nie jest pusty.\nCzy wybrać inny folder?");
  }
  const fs::path wpisOdinstalowania = f.aplikacje / "Kalmeria/Tarsel SUDOKU/Odinstaluj Tarsel SUDOKU.desktop";
  EXPECT_TRUE(fs::is_regular_file(gra / ProgramOdinstalowania));
  // The removal entry starts the removal program with --odinstaluj after its quoted path.
  EXPECT_NE(Czytaj(wpisOdinstalowania).find("\" --odinstaluj\n"), std::string::npos) << Czytaj(wpisOdinstalowania);
  EXPECT_TRUE(fs::exists(gra / "Plansza/plansza1.xml"));
  EXPECT_TRUE(fs::is_regular_file(f.ikony / "48x48/apps/tarsel-sudoku.png"));

  QProcess u;
  u.setProcessEnvironment(Srodowisko(dom));
  // stdout and stderr are merged, so everything the script printed appears if it fails.
  u.setProcessChannelMode(QProcess::MergedChannels);
  u.start(QString::fromStdString((gra / SkryptOdinstalowania).string()), {"--tak"});
  ASSERT_TRUE(u.waitForFinished(60000));
  EXPECT_EQ(u.exitCode(), 0) << u.readAll().toStdString();
  std::vector<std::string> zostaly;
  for (const auto& w : fs::recursive_directory_iterator(dokumenty)) zostaly.push_back(fs::relative(w.path(), dokumenty).string());
  std::sort(zostaly.begin(), zostaly.end());
  // Only the user's two files are left, plus the game folder, which stays because it still holds
  // notatki.txt.
  EXPECT_EQ(zostaly, (std::vector<std::string>{"Tarsel SUDOKU", "Tarsel SUDOKU/notatki.txt", "list.txt"}));
  EXPECT_EQ(Czytaj(dokumenty / "list.txt"), "moj list");
  EXPECT_EQ(Czytaj(gra / "notatki.txt"), "moje notatki");
  EXPECT_FALSE(fs::exists(wpisOdinstalowania));
  // This was the group's only game, so its Kalmeria menu folder goes as well.
  EXPECT_FALSE(fs::exists(f.aplikacje / "Kalmeria"));
  EXPECT_FALSE(fs::exists(dom / ".local/share/icons"));
}

TEST_F(Nosnik, TheInstallerShowsItsFirstScreenAndASecondCopyEndsSilently) {
  QTemporaryDir domTmp;
  const QString program = QString::fromStdString((nosnik / "PV_Tarsel_SUDOKU_instaluj").string());
  QProcessEnvironment env = Srodowisko(domTmp.path().toStdString());
  QProcess pomiar;
  QProcessEnvironment envPomiaru = env;
  // In measuring mode the installer is expected to print "pierwszy ekran" and end once its first
  // screen shows.
  envPomiaru.insert("TARSEL_POMIAR_STARTU", "1");
  pomiar.setProcessEnvironment(envPomiaru);
  pomiar.start(program, {});
  ASSERT_TRUE(pomiar.waitForFinished(60000));
  EXPECT_EQ(pomiar.readAllStandardOutput().trimmed(), "pierwszy ekran") << pomiar.readAllStandardError().toStdString();

  QProcess pierwsza;
  pierwsza.setProcessEnvironment(env);
  pierwsza.start(program, {});
  // This copy is left running and holds the lock while the second one starts.
  ASSERT_TRUE(pierwsza.waitForStarted());
  // The first copy holds its lock once it runs; the second then ends at once.
  const QString blokada = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' +
                          JednaKopia::NazwaBlokady(QString::fromStdString(nosnik.string()));
  // The lock file is polled up to 600 times at 50 ms, 30 seconds in all, before the test gives up.
  for (int i = 0; i < 600 && !QFile::exists(blokada); ++i) QThread::msleep(50);
  ASSERT_TRUE(QFile::exists(blokada));
  QProcess druga;
  druga.setProcessEnvironment(env);
  druga.start(program, {});
  ASSERT_TRUE(druga.waitForFinished(60000));
  EXPECT_EQ(druga.exitCode(), 0);
  // The second copy ends with 0 and prints nothing, while the first is still running.
  EXPECT_EQ(druga.readAllStandardOutput(), "");
  EXPECT_EQ(pierwsza.state(), QProcess::Running);
  // terminate asks the copy to close; if it has not ended within 20 s it is killed, and the final
  // wait collects it.
  pierwsza.terminate();
  if (!pierwsza.waitForFinished(20000)) pierwsza.kill();
  pierwsza.waitForFinished();
  QFile::remove(blokada);  // left by the ended copy
}
