/*
 * Tests for instalator::Instaluj, run on a test home and medium from DomTestowy. SetUp fills a
 * ZadanieInstalacji aimed at a folder under the home's base folder. Each test calls Instaluj with
 * a ZapisPostepu that records every action, bar value and pause, then checks the files, menu
 * entries, shortcuts, icons and record files left behind. The menu files are checked with
 * desktop-file-validate, and the stop and failure cases check that only what the run made is
 * removed.
 */
#include "instalacja.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "spis_instalacji.h"
#include "zip_testowy.h"

namespace fs = std::filesystem;
using namespace instalator;

namespace {

struct ZapisPostepu : PostepInstalacji {
  // Each announced action as its title and detail, in call order; Ile counts them by title.
  std::vector<std::pair<QString, QString>> czynnosci;
  // Every bar value in order, so front and back show where the bar started and ended.
  std::vector<int> pasek;
  int pompowania = 0;
  // The length of each pause in ms, so tests can count pauses against bar moves.
  std::vector<int> przerwy;
  std::size_t przerwijPo = SIZE_MAX;  // stop once the bar has moved this many times
  void Czynnosc(const QString& t, const QString& s) override { czynnosci.emplace_back(t, s); }
  void Pasek(int p) override { pasek.push_back(p); }
  void Pompuj() override { ++pompowania; }
  void Czekaj(int ms) override { przerwy.push_back(ms); }
  // With przerwijPo = 5 this first returns true once a sixth bar value is in, and the stop test
  // expects exactly six.
  bool Przerwano() override { return pasek.size() > przerwijPo; }
  int Ile(const QString& tekst) const {
    return static_cast<int>(std::count_if(czynnosci.begin(), czynnosci.end(), [&](auto& c) { return c.first == tekst; }));
  }
};

struct Instalacja : ::testing::Test {
  DomTestowy d;
  ZadanieInstalacji z;
  ZapisPostepu postep;
  fs::path t;
  void SetUp() override {
    // The target path holds a space, which is why the entries' Exec lines must quote it.
    t = d.foldery.baza / "Kalmeria/Tarsel SUDOKU";
    z.cel = t;
    z.program = "tarsel-sudoku";
    z.grupa = "Kalmeria/Tarsel SUDOKU";
    z.skrot = "Tarsel SUDOKU";
    z.zrodlo = d.nosnik;
    z.komunikat1 = "K1";
    z.komunikat2 = "K2";
    z.komunikat3 = "K3";
  }
  // An empty string means success; otherwise the text says what failed, and the failure tests look
  // for a path in it.
  QString Instaluj() { return instalator::Instaluj(z, d.foldery, postep); }
  fs::path Aplikacje(const char* p) const { return d.foldery.aplikacje / p; }
};

bool Poprawny(const fs::path& wpis, std::string* wynik) {
  QProcess p;
  // Errors and warnings are read as one stream, so any output of the validator counts against the
  // file.
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start("desktop-file-validate", {QString::fromStdString(wpis.string())});
  p.waitForFinished();
  *wynik = p.readAll().toStdString();
  // A file is valid only on a normal exit with code 0 and no output, so a warning alone fails it.
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && wynik->empty();
}

}  // namespace

TEST_F(Instalacja, PlacesTheGameTheMenuGroupTheShortcutsAndTheRecord) {
  ASSERT_EQ(Instaluj(), QString());
  // The program is the medium's control.zr_ under the name z.program, and it must be executable.
  EXPECT_EQ(Czytaj(t / "tarsel-sudoku"), Czytaj(d.nosnik / "control.zr_"));
  EXPECT_TRUE((fs::status(t / "tarsel-sudoku").permissions() & fs::perms::owner_exec) != fs::perms::none);
  EXPECT_EQ(Czytaj(t / "Plansza/plansza1.xml"), "<SUDOKU/>");
  EXPECT_EQ(Czytaj(t / "Dane/source1.dxg").size(), 3000u);
  EXPECT_TRUE(fs::exists(t / "Odinstaluj_PV_Tarsel_SUDOKU.sh"));

  const fs::path grupa = Aplikacje("Kalmeria/Tarsel SUDOKU/Tarsel SUDOKU.desktop");
  const fs::path start = Aplikacje("Tarsel SUDOKU.desktop");
  const fs::path pulpit = d.foldery.pulpit / "Tarsel SUDOKU.desktop";
  // The three shortcuts and both menu folder files, one for each level of the group.
  for (const fs::path& wpis : {grupa, start, pulpit, d.foldery.katalogiMenu / "Kalmeria.directory",
                               d.foldery.katalogiMenu / "Kalmeria-Tarsel SUDOKU.directory"}) {
    std::string wynik;
    EXPECT_TRUE(Poprawny(wpis, &wynik)) << wpis << ": " << wynik;
  }
  const std::string tresc = Czytaj(start);
  // The path is quoted because the folder name holds a space.
  EXPECT_NE(tresc.find("Exec=\"" + (t / "tarsel-sudoku").string() + "\"\n"), std::string::npos) << tresc;
  EXPECT_NE(tresc.find("Categories=Game;LogicGame;\n"), std::string::npos);
  // The icon from the user's theme; the class of the game's windows.
  EXPECT_NE(tresc.find("Icon=tarsel-sudoku\n"), std::string::npos) << tresc;
  EXPECT_NE(tresc.find("StartupWMClass=tarsel-sudoku\n"), std::string::npos) << tresc;
  // The group's and the desktop's entries name no category: the game shows
  // in the games category only through its own entry, when it was chosen.
  std::string bezKategorii = tresc;
  // The start entry is cut at its Categories line, so that line must be last; the group and
  // desktop entries must equal what is left.
  bezKategorii.erase(bezKategorii.find("Categories="));
  EXPECT_EQ(Czytaj(grupa), bezKategorii);
  EXPECT_EQ(Czytaj(pulpit), bezKategorii);
  EXPECT_TRUE((fs::status(pulpit).permissions() & fs::perms::owner_exec) != fs::perms::none);
  const std::string menu = Czytaj(d.foldery.menuScalone / "Kalmeria-Tarsel SUDOKU.menu");
  // In the merged menu the group's entry is named with the menu folder's prefix before the file
  // name.
  EXPECT_NE(menu.find("<Filename>Kalmeria-Tarsel SUDOKU-Tarsel SUDOKU.desktop</Filename>"), std::string::npos) << menu;

  // The icon in each size of the medium, in the user's hicolor theme, listed
  // for removal with the folders made for it.
  const std::string spis = Czytaj(t / "zr_pliki.dat");
  for (const char* rozmiar : {"48x48", "256x256"}) {
    const fs::path ikona = d.foldery.ikony / rozmiar / "apps/tarsel-sudoku.png";
    EXPECT_EQ(Czytaj(ikona), std::string("ikona ") + rozmiar);
    // Each icon has a line ending in a space and its path, and each folder made for it has a line
    // starting with "D ".
    EXPECT_NE(spis.find(" " + ikona.string() + "\n"), std::string::npos) << spis;
    EXPECT_NE(spis.find("D " + ikona.parent_path().string() + "\n"), std::string::npos) << spis;
  }
  EXPECT_NE(spis.find("D " + (d.dom / ".local/share/icons").string() + "\n"), std::string::npos) << spis;
  const fs::path odinstaluj = Aplikacje("Kalmeria/Tarsel SUDOKU/Odinstaluj Tarsel SUDOKU.desktop");
  // The record lists the shortcuts with CRLF line ends; prezent is empty and skasuj names the game
  // folder.
  EXPECT_EQ(Czytaj(t / "zr.dat"), "[SKROTY]\r\nstart=" + start.string() + "\r\npulpit=" + pulpit.string() +
                                      "\r\ngrupa=" + grupa.string() + "\r\nodinstaluj=" + odinstaluj.string() +
                                      "\r\nprezent=\r\nskasuj=" + t.string() + "\r\nklucz=TarselSUDOKU\r\n");
  // Both levels of the group announced, each once; the archive followed.
  EXPECT_EQ(postep.Ile("Zakładanie folderu w menu aplikacji"), 2);
  // The first action is K1, with the target folder as its detail.
  EXPECT_EQ(postep.czynnosci.front(), std::make_pair(QString("K1"), QString::fromStdString(t.string())));
  EXPECT_EQ(postep.Ile("K3"), 1);
  EXPECT_EQ(postep.pasek.front(), 0);
  EXPECT_EQ(postep.pasek.back(), 100);
}

TEST_F(Instalacja, WithBothShortcutsOffOnlyTheGroupShortcutIsMade) {
  // Both off, yet the group's entry is still written and the record's grupa line is filled.
  z.skrotNaPulpicie = z.skrotWMenuStart = false;
  ASSERT_EQ(Instaluj(), QString());
  EXPECT_FALSE(fs::exists(d.foldery.pulpit / "Tarsel SUDOKU.desktop"));
  EXPECT_FALSE(fs::exists(Aplikacje("Tarsel SUDOKU.desktop")));
  EXPECT_TRUE(fs::exists(Aplikacje("Kalmeria/Tarsel SUDOKU/Tarsel SUDOKU.desktop")));
  // Nothing puts the game into the games category.
  EXPECT_EQ(Czytaj(Aplikacje("Kalmeria/Tarsel SUDOKU/Tarsel SUDOKU.desktop")).find("Categories="), std::string::npos);
  // start and pulpit stay empty while grupa gets a path.
  EXPECT_NE(Czytaj(t / "zr.dat").find("[SKROTY]\r\nstart=\r\npulpit=\r\ngrupa=/"), std::string::npos);
}

TEST_F(Instalacja, InstallingTwiceReplacesTheFilesAndRewritesTheRecord) {
  ASSERT_EQ(Instaluj(), QString());
  // A read-only board file on the second run: it must still be replaced by the new archive's copy.
  fs::permissions(t / "Plansza/plansza1.xml", fs::perms::owner_read);
  std::ofstream(d.nosnik / "control.zr_") << "nowy program";
  ZrobZip(d.nosnik / "su.cab", {{"Plansza/plansza1.xml", "<NOWA/>"}});
  z.skrotNaPulpicie = false;
  // Cleared so the counts below cover only the second run.
  postep = {};
  ASSERT_EQ(Instaluj(), QString());
  EXPECT_EQ(Czytaj(t / "tarsel-sudoku"), "nowy program");
  EXPECT_EQ(Czytaj(t / "Plansza/plansza1.xml"), "<NOWA/>");
  EXPECT_NE(Czytaj(t / "zr.dat").find("pulpit=\r\n"), std::string::npos);
  // On the second run, with the folders already there, the test expects neither K1 nor any menu
  // folder to be announced.
  EXPECT_EQ(postep.Ile("K1"), 0);
  EXPECT_EQ(postep.Ile("Zakładanie folderu w menu aplikacji"), 0);
}

TEST_F(Instalacja, TheSecondArchiveIsUnpackedWhenPresentAndSkippedSilentlyWhenNot) {
  ASSERT_EQ(Instaluj(), QString());
  EXPECT_EQ(postep.Ile("K3"), 1);
  // The second archive on the medium: K3 comes once per archive, 1 without it and 2 with it.
  ZrobZip(d.nosnik / "Rezurada.cab", {{"Dodatki/a.txt", "dodatek"}});
  postep = {};
  ASSERT_EQ(Instaluj(), QString());
  EXPECT_EQ(postep.Ile("K3"), 2);
  EXPECT_EQ(Czytaj(t / "Dodatki/a.txt"), "dodatek");
}

TEST_F(Instalacja, AnArchiveEntryOutsideTheFolderEndsTheInstallationBeforeTheShortcuts) {
  // The second entry climbs out of the target; the first, which is fine, must not be left behind
  // either.
  ZrobZip(d.nosnik / "su.cab", {{"Dane/a", "a"}, {"../../../../poza.txt", "zly"}});
  EXPECT_TRUE(Instaluj().contains("../../../../poza.txt"));
  EXPECT_FALSE(fs::exists(t / "Dane/a"));
  EXPECT_FALSE(fs::exists(t / "zr.dat"));
  // No applications folder at all: the run stopped before any shortcut.
  EXPECT_FALSE(fs::exists(d.foldery.aplikacje));
}

TEST_F(Instalacja, AnUnwritableTargetIsReported) {
  fs::create_directories(t.parent_path());
  // A plain file where the target folder would go, so the folder cannot be made.
  std::ofstream(t) << "a file where the folder should be";
  const QString blad = Instaluj();
  EXPECT_TRUE(blad.contains(QString::fromStdString(t.string()))) << blad.toStdString();
  EXPECT_FALSE(fs::exists(d.foldery.aplikacje));
}

TEST_F(Instalacja, ThePausesFollowTheBarNotEveryEvent) {
  std::vector<WpisZip> wpisy;
  // Forty entries of 100 bytes each, so the bar has many more events than pauses.
  for (int i = 0; i < 40; ++i) wpisy.push_back({"Dane/" + std::to_string(i), std::string(100, 'd')});
  ZrobZip(d.nosnik / "su.cab", wpisy);
  ASSERT_EQ(Instaluj(), QString());
  // With the default pauses there are ten of 100 ms, far fewer than the 40 entries.
  EXPECT_EQ(postep.przerwy, std::vector<int>(10, 100));
  z.przerwy = {100, 0};  // after every event
  postep = {};
  ASSERT_EQ(Instaluj(), QString());
  // 41 pauses: one at the start and one after each of the 40 entries.
  EXPECT_EQ(postep.przerwy.size(), 41u);  // the start too
  z.przerwy = {0, 10};
  postep = {};
  ASSERT_EQ(Instaluj(), QString());
  // With a first value of 0 no pause is made.
  EXPECT_TRUE(postep.przerwy.empty());
}

// The group holds the game and its removal: without the removal program on
// the medium the script runs in a terminal; with it, the program asks in a
// window, and its message icons come along.
TEST_F(Instalacja, TheGroupHoldsARemovalEntry) {
  // The removal entry takes this name instead of the default one.
  z.skrotOdinstalowania = "Usuń grę";
  ASSERT_EQ(Instaluj(), QString());
  const fs::path wpis = Aplikacje("Kalmeria/Tarsel SUDOKU/Usuń grę.desktop");
  std::string wynik;
  EXPECT_TRUE(Poprawny(wpis, &wynik)) << wynik;
  std::string tresc = Czytaj(wpis);
  EXPECT_NE(tresc.find("\nName=Usuń grę\n"), std::string::npos) << tresc;
  // Without the removal program on the medium, the entry runs the removal script in a terminal,
  // inside the game folder.
  EXPECT_NE(tresc.find("\nExec=\"" + (t / SkryptOdinstalowania).string() + "\"\n"), std::string::npos) << tresc;
  EXPECT_NE(tresc.find("\nTerminal=true\n"), std::string::npos) << tresc;
  EXPECT_NE(tresc.find("\nPath=" + t.string() + "\n"), std::string::npos) << tresc;
  EXPECT_NE(Czytaj(d.foldery.menuScalone / "Kalmeria-Tarsel SUDOKU.menu").find("<Filename>Kalmeria-Tarsel SUDOKU-Usuń grę.desktop</Filename>"),
            std::string::npos);

  // With the removal program on the medium, the entry runs its copy with --odinstaluj and without
  // a terminal.
  std::ofstream(d.nosnik / ProgramInstalatora) << "instalator";
  fs::create_directories(d.nosnik / "Resource");
  std::ofstream(d.nosnik / "Resource/ikona4.png") << "ikona";
  std::ofstream(d.nosnik / "Resource/tlo.png") << "tlo";
  z.skrotOdinstalowania.clear();
  ASSERT_EQ(Instaluj(), QString());
  tresc = Czytaj(Aplikacje("Kalmeria/Tarsel SUDOKU/Odinstaluj Tarsel SUDOKU.desktop"));
  EXPECT_NE(tresc.find("\nExec=\"" + (t / ProgramOdinstalowania).string() + "\" --odinstaluj\n"), std::string::npos) << tresc;
  EXPECT_NE(tresc.find("\nTerminal=false\n"), std::string::npos) << tresc;
  EXPECT_EQ(Czytaj(t / ProgramOdinstalowania), "instalator");
  EXPECT_TRUE((fs::status(t / ProgramOdinstalowania).permissions() & fs::perms::owner_exec) != fs::perms::none);
  EXPECT_EQ(Czytaj(t / "Resource/ikona4.png"), "ikona");
  // From Resource only ikona4.png is copied; tlo.png stays on the medium.
  EXPECT_FALSE(fs::exists(t / "Resource/tlo.png"));
  // The copied icon is listed for removal like the other files.
  EXPECT_NE(Czytaj(t / PlikSpisu).find(" " + (t / "Resource/ikona4.png").string() + "\n"), std::string::npos);
}

// Stopped while it unpacks, the installation goes no further and takes back
// every folder and file it made, in the game folder and in the menus.
TEST_F(Instalacja, AStoppedInstallationTakesBackWhatItMade) {
  std::vector<WpisZip> wpisy;
  // Twenty entries give enough bar moves for the stop to land during unpacking.
  for (int i = 0; i < 20; ++i) wpisy.push_back({"Dane/" + std::to_string(i), std::string(100, 'd')});
  ZrobZip(d.nosnik / "su.cab", wpisy);
  postep.przerwijPo = 5;
  EXPECT_EQ(Instaluj(), TekstPrzerwania);
  // Six bar values: the stop is honoured at once, before any further entry.
  EXPECT_EQ(postep.pasek.size(), 6u) << "no entry after the stop";
  // Nothing the run made is left: no base folder, no menus, no desktop folder.
  EXPECT_FALSE(fs::exists(d.foldery.baza));
  EXPECT_FALSE(fs::exists(d.foldery.aplikacje));
  EXPECT_FALSE(fs::exists(d.foldery.pulpit));
}

// A failure at the last step takes back what this run made and nothing
// else: the folder that was there and the user's file in it, and the
// family's menu name another game made, stay; the game's files, its menu
// folders and entries and its shortcuts go.
TEST_F(Instalacja, AFailedInstallationTakesBackOnlyWhatItMade) {
  // A folder where the record goes, so the last step fails.
  fs::create_directories(t / "zr.dat");  // the record cannot be written
  // The user's file and the other game's menu name exist before the run and must survive it.
  std::ofstream(t / "moj.txt") << "moje";
  fs::create_directories(d.foldery.katalogiMenu);
  std::ofstream(d.foldery.katalogiMenu / "Kalmeria.directory") << "[Desktop Entry]\nName=Inna\n";
  const QString blad = Instaluj();
  EXPECT_TRUE(blad.contains(QString::fromStdString((t / "zr.dat").string()))) << blad.toStdString();
  std::vector<std::string> zostaly;
  // Lists every path left under the home so the expected set below is exact.
  for (const auto& w : fs::recursive_directory_iterator(d.korzen / "dom"))
    zostaly.push_back(fs::relative(w.path(), d.korzen / "dom").string());
  std::sort(zostaly.begin(), zostaly.end());
  // The game folder stays because it holds moj.txt and the zr.dat folder, and desktop-directories
  // stays for the other game's file; the icons, applications and the game's own menu files are
  // gone.
  EXPECT_EQ(zostaly, (std::vector<std::string>{".local", ".local/opt", ".local/opt/Kalmeria", ".local/opt/Kalmeria/Tarsel SUDOKU",
                                               ".local/opt/Kalmeria/Tarsel SUDOKU/moj.txt",
                                               ".local/opt/Kalmeria/Tarsel SUDOKU/zr.dat", ".local/share",
                                               ".local/share/desktop-directories",
                                               ".local/share/desktop-directories/Kalmeria.directory"}));
}
