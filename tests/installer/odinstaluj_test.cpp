#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "instalacja.h"
#include "odinstalowanie.h"
#include "spis_instalacji.h"
#include "zip_testowy.h"

namespace fs = std::filesystem;
using namespace instalator;

namespace {

struct Postep : PostepInstalacji {
  void Czynnosc(const QString&, const QString&) override {}
  void Pasek(int) override {}
  void Pompuj() override {}
  void Czekaj(int) override {}
};

// The game installed into t from the test medium; the error text.
QString InstalujDo(const DomTestowy& d, const fs::path& t, const FolderyPulpitu* foldery = nullptr) {
  ZadanieInstalacji z;
  z.cel = t;
  z.program = "tarsel-sudoku";
  z.grupa = "Kalmeria/Tarsel SUDOKU";
  z.skrot = "Tarsel SUDOKU";
  z.zrodlo = d.nosnik;
  Postep p;
  return Instaluj(z, foldery ? *foldery : d.foldery, p);
}

// The environment of the test home, without a display.
QProcessEnvironment Srodowisko(const DomTestowy& d) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", QString::fromStdString(d.dom.string()));
  env.insert("XDG_CONFIG_HOME", QString::fromStdString((d.dom / ".config").string()));
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  return env;
}

// The uninstall script of the installation in t, run in the test home: its
// exit code; its output in wyjscie.
int OdinstalujZ(const DomTestowy& d, const fs::path& t, const QStringList& argumenty, std::string* wyjscie,
                QProcessEnvironment env = {}) {
  QProcess p;
  p.setProcessEnvironment(env.isEmpty() ? Srodowisko(d) : env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.setStandardInputFile(QProcess::nullDevice());
  p.start(QString::fromStdString((t / SkryptOdinstalowania).string()), argumenty);
  p.waitForFinished();
  if (wyjscie) *wyjscie = p.readAll().toStdString();
  return p.exitCode();
}

struct Odinstalowanie : ::testing::Test {
  DomTestowy d;
  fs::path t;
  fs::path danePrzegraczy;
  void SetUp() override {
    t = d.foldery.baza / "Kalmeria/Tarsel SUDOKU";
    ASSERT_EQ(InstalujDo(d, t), QString());
    danePrzegraczy = d.dom / ".local/share/Tarsel SUDOKU";
    fs::create_directories(danePrzegraczy / "Dane");
    std::ofstream(danePrzegraczy / "Dane/dane.xml") << "<GRACZE/>";
  }
  int Uruchom(const QStringList& argumenty, std::string* wyjscie = nullptr) {
    return OdinstalujZ(d, t, argumenty, wyjscie);
  }
  void ZmienZapis(const std::string& z, const std::string& na) {
    std::string tresc = Czytaj(t / "zr.dat");
    tresc.replace(tresc.find(z), z.size(), na);
    std::ofstream(t / "zr.dat", std::ios::binary) << tresc;
  }
};

}  // namespace

TEST_F(Odinstalowanie, RemovesTheShortcutsTheMenuAndTheFolderButNotThePlayersData) {
  // Another game of the family keeps its part of the group.
  fs::create_directories(d.foldery.aplikacje / "Kalmeria/Inna gra");
  std::ofstream(d.foldery.aplikacje / "Kalmeria/Inna gra/Inna gra.desktop") << "[Desktop Entry]\n";
  std::string wyjscie;
  ASSERT_EQ(Uruchom({"--tak"}, &wyjscie), 0) << wyjscie;
  EXPECT_FALSE(fs::exists(t));
  // The maker's folder was made by this installation and is empty now.
  EXPECT_FALSE(fs::exists(t.parent_path()));
  EXPECT_FALSE(fs::exists(d.foldery.pulpit / "Tarsel SUDOKU.desktop"));
  EXPECT_FALSE(fs::exists(d.foldery.aplikacje / "Tarsel SUDOKU.desktop"));
  EXPECT_FALSE(fs::exists(d.foldery.aplikacje / "Kalmeria/Tarsel SUDOKU"));
  EXPECT_FALSE(fs::exists(d.foldery.menuScalone / "Kalmeria-Tarsel SUDOKU.menu"));
  EXPECT_FALSE(fs::exists(d.foldery.katalogiMenu / "Kalmeria-Tarsel SUDOKU.directory"));
  EXPECT_TRUE(fs::exists(d.foldery.katalogiMenu / "Kalmeria.directory"));
  EXPECT_TRUE(fs::exists(d.foldery.aplikacje / "Kalmeria/Inna gra/Inna gra.desktop"));
  EXPECT_EQ(Czytaj(danePrzegraczy / "Dane/dane.xml"), "<GRACZE/>");
  // The icon theme's folders were all made for the game's icon.
  EXPECT_FALSE(fs::exists(d.dom / ".local/share/icons"));
}

// The game's icon leaves the theme; a folder of the theme that holds another
// program's icon stays with it, and an icon the user replaced stays too.
TEST_F(Odinstalowanie, TheIconLeavesTheThemeAndOtherIconsStay) {
  std::ofstream(d.foldery.ikony / "48x48/apps/inny-program.png") << "inna";
  std::ofstream(d.foldery.ikony / "256x256/apps/tarsel-sudoku.png") << "moja";
  std::string wyjscie;
  ASSERT_EQ(Uruchom({"--tak"}, &wyjscie), 0) << wyjscie;
  EXPECT_FALSE(fs::exists(d.foldery.ikony / "48x48/apps/tarsel-sudoku.png"));
  EXPECT_EQ(Czytaj(d.foldery.ikony / "48x48/apps/inny-program.png"), "inna");
  EXPECT_EQ(Czytaj(d.foldery.ikony / "256x256/apps/tarsel-sudoku.png"), "moja");
  EXPECT_NE(wyjscie.find("256x256/apps/tarsel-sudoku.png"), std::string::npos) << wyjscie;
}

TEST_F(Odinstalowanie, TheLastGameOfTheGroupTakesTheGroupAlong) {
  ASSERT_EQ(Uruchom({"--tak"}), 0);
  EXPECT_FALSE(fs::exists(d.foldery.aplikacje / "Kalmeria"));
  EXPECT_FALSE(fs::exists(d.foldery.katalogiMenu / "Kalmeria.directory"));
  EXPECT_TRUE(fs::exists(d.foldery.aplikacje));
}

TEST_F(Odinstalowanie, ARecordOfAnotherFolderIsRefusedAndNothingIsRemoved) {
  fs::create_directories(d.korzen / "inny/Tarsel SUDOKU");
  const std::string skasuj = "skasuj=" + t.string() + "\r\n";
  for (const std::string& zly : {std::string("skasuj=/\r\n"), "skasuj=" + (d.korzen / "inny/Tarsel SUDOKU").string() + "\r\n",
                                 "skasuj=" + d.dom.string() + "\r\n", std::string("skasuj=\r\n")}) {
    ZmienZapis(skasuj, zly);
    std::string wyjscie;
    EXPECT_EQ(Uruchom({"--tak"}, &wyjscie), 1) << zly;
    EXPECT_NE(wyjscie.find("Nic nie usunięto"), std::string::npos) << wyjscie;
    EXPECT_TRUE(fs::exists(t / "tarsel-sudoku"));
    EXPECT_TRUE(fs::exists(d.foldery.aplikacje / "Tarsel SUDOKU.desktop"));
    EXPECT_TRUE(fs::exists(d.korzen / "inny/Tarsel SUDOKU"));
    ZmienZapis(zly, skasuj);
  }
  ZmienZapis("klucz=TarselSUDOKU", "klucz=InnaGra");
  EXPECT_EQ(Uruchom({"--tak"}), 1);
  EXPECT_TRUE(fs::exists(t / "tarsel-sudoku"));
}

TEST_F(Odinstalowanie, AShortcutThatIsNotThisInstallationsStays) {
  const fs::path obcy = d.foldery.aplikacje / "obcy.desktop";
  std::ofstream(obcy) << "[Desktop Entry]\nPath=/gdzie/indziej\n";
  const fs::path start = d.foldery.aplikacje / "Tarsel SUDOKU.desktop";
  ZmienZapis("start=" + start.string(), "start=" + obcy.string());
  ASSERT_EQ(Uruchom({"--tak"}), 0);
  EXPECT_TRUE(fs::exists(obcy));
  EXPECT_FALSE(fs::exists(t));
}

TEST_F(Odinstalowanie, WithoutATerminalOrConsentNothingIsRemoved) {
  std::string wyjscie;
  EXPECT_EQ(Uruchom({}, &wyjscie), 1);
  EXPECT_NE(wyjscie.find("potwierdzenie"), std::string::npos) << wyjscie;
  EXPECT_TRUE(fs::exists(t / "zr.dat"));
}

// Installed into a folder that was there, with the user's own files: removal
// takes exactly what the installation wrote, keeps the user's files, a game
// file the user changed and the folders that hold them.
TEST(OdinstalowanieZFolderu, TheUsersFilesInAnExistingFolderStay) {
  DomTestowy d;
  const fs::path t = d.dom / "Dokumenty/Tarsel SUDOKU";
  fs::create_directories(t / "Plansza");
  std::ofstream(t / "list.txt") << "moje";
  std::ofstream(t / "Plansza/notatki.txt") << "moje notatki";
  ASSERT_EQ(InstalujDo(d, t), QString());
  // Installing again keeps the record of what the first installation made.
  ASSERT_EQ(InstalujDo(d, t), QString());
  const std::string spis = Czytaj(t / PlikSpisu);
  EXPECT_EQ(spis.find("D " + t.string() + "\n"), std::string::npos) << spis;
  EXPECT_NE(spis.find("D " + (t / "Dane").string() + "\n"), std::string::npos) << spis;
  std::ofstream(t / "Dane/source1.dxg", std::ios::app) << "zmiana";
  // Changed without changing its size: only its hash tells.
  const fs::path ikona = d.foldery.ikony / "48x48/apps/tarsel-sudoku.png";
  ASSERT_EQ(Czytaj(ikona), "ikona 48x48");
  std::ofstream(ikona, std::ios::trunc) << "IKONA 48x48";

  std::string wyjscie;
  EXPECT_EQ(OdinstalujZ(d, t, {"--tak"}, &wyjscie), 0) << wyjscie;
  EXPECT_NE(wyjscie.find("pozostaje"), std::string::npos) << wyjscie;

  EXPECT_EQ(Czytaj(t / "list.txt"), "moje");
  EXPECT_EQ(Czytaj(t / "Plansza/notatki.txt"), "moje notatki");
  EXPECT_TRUE(fs::exists(t / "Dane/source1.dxg"));
  EXPECT_EQ(Czytaj(ikona), "IKONA 48x48");
  EXPECT_FALSE(fs::exists(d.foldery.ikony / "256x256/apps/tarsel-sudoku.png"));
  EXPECT_FALSE(fs::exists(t / "tarsel-sudoku"));
  EXPECT_FALSE(fs::exists(t / SkryptOdinstalowania));
  EXPECT_FALSE(fs::exists(t / "zr.dat"));
  EXPECT_FALSE(fs::exists(t / PlikSpisu));
  EXPECT_FALSE(fs::exists(t / "Plansza/plansza1.xml"));
  EXPECT_FALSE(fs::exists(d.foldery.aplikacje / "Tarsel SUDOKU.desktop"));
  // Every file of the archive but the changed one is gone; so are the
  // folders the installation made once they are empty.
  std::vector<std::string> zostaly;
  for (const auto& w : fs::recursive_directory_iterator(t)) zostaly.push_back(fs::relative(w.path(), t).string());
  std::sort(zostaly.begin(), zostaly.end());
  EXPECT_EQ(zostaly, (std::vector<std::string>{"Dane", "Dane/source1.dxg", "Plansza", "Plansza/notatki.txt", "list.txt"}));
}

TEST_F(Odinstalowanie, WithoutTheListOfWhatWasMadeNothingIsRemoved) {
  fs::remove(t / PlikSpisu);
  std::string wyjscie;
  EXPECT_EQ(Uruchom({"--tak"}, &wyjscie), 1);
  EXPECT_NE(wyjscie.find("Nic nie usunięto"), std::string::npos) << wyjscie;
  EXPECT_TRUE(fs::exists(t / "tarsel-sudoku"));
  EXPECT_TRUE(fs::exists(d.foldery.aplikacje / "Tarsel SUDOKU.desktop"));
}

// The maker's folder above the game's goes once empty, also when it was
// there before the installation; with another game in it, it stays.
TEST(OdinstalowanieRodziny, TheMakersEmptyFolderGoesWhoeverMadeIt) {
  for (const bool innaGra : {false, true}) {
    DomTestowy d;
    const fs::path rodzina = d.foldery.baza / "Kalmeria";
    fs::create_directories(rodzina);
    if (innaGra) fs::create_directories(rodzina / "Inna gra");
    ASSERT_EQ(InstalujDo(d, rodzina / "Tarsel SUDOKU"), QString());
    EXPECT_EQ(Czytaj(rodzina / "Tarsel SUDOKU" / PlikSpisu).find("D " + rodzina.string() + "\n"), std::string::npos);
    std::string wyjscie;
    ASSERT_EQ(OdinstalujZ(d, rodzina / "Tarsel SUDOKU", {"--tak"}, &wyjscie), 0) << wyjscie;
    EXPECT_EQ(fs::exists(rodzina), innaGra);
    EXPECT_TRUE(fs::exists(d.foldery.baza));
  }
}

// Installed by root for everyone, the menus are the system's: the group
// under /usr/local/share, the merged menu under /etc/xdg; the script removes
// them there. The system's root is a test folder.
TEST(OdinstalowanieDlaWszystkich, TheSystemsMenusGoWithTheGame) {
  DomTestowy d;
  KorzeniePulpitu k{d.dom, d.dom / ".local/share", d.dom / ".config", d.dom / "Pulpit", d.korzen / "system"};
  const fs::path system = d.korzen / "system";
  for (const char* folder : {"opt", "usr/local/share/applications", "etc/xdg/menus"}) fs::create_directories(system / folder);
  const FolderyPulpitu f = FolderyInstalacji(k, true);
  const fs::path t = f.baza / "Kalmeria/Tarsel SUDOKU";
  ASSERT_EQ(InstalujDo(d, t, &f), QString());
  for (const char* plik : {"opt/Kalmeria/Tarsel SUDOKU/tarsel-sudoku", "usr/local/share/applications/Tarsel SUDOKU.desktop",
                           "usr/local/share/applications/Kalmeria/Tarsel SUDOKU/Tarsel SUDOKU.desktop",
                           "usr/local/share/applications/Kalmeria/Tarsel SUDOKU/Odinstaluj Tarsel SUDOKU.desktop",
                           "usr/local/share/desktop-directories/Kalmeria-Tarsel SUDOKU.directory",
                           "etc/xdg/menus/applications-merged/Kalmeria-Tarsel SUDOKU.menu"})
    EXPECT_TRUE(fs::exists(system / plik)) << plik;
  EXPECT_FALSE(fs::exists(d.dom / ".local/share/applications"));
  // The user's own menus, which the script must not take for the system's.
  fs::create_directories(d.dom / ".config/menus/applications-merged");
  std::ofstream(d.dom / ".config/menus/applications-merged/Kalmeria-Tarsel SUDOKU.menu") << "<Menu/>";
  std::string wyjscie;
  ASSERT_EQ(OdinstalujZ(d, t, {"--tak"}, &wyjscie), 0) << wyjscie;
  std::vector<std::string> zostaly;
  for (const auto& w : fs::recursive_directory_iterator(system)) zostaly.push_back(fs::relative(w.path(), system).string());
  std::sort(zostaly.begin(), zostaly.end());
  EXPECT_EQ(zostaly, (std::vector<std::string>{"etc", "etc/xdg", "etc/xdg/menus", "etc/xdg/menus/applications-merged", "opt",
                                               "usr", "usr/local", "usr/local/share", "usr/local/share/applications",
                                               "usr/local/share/desktop-directories"}));
  EXPECT_TRUE(fs::exists(d.dom / ".config/menus/applications-merged/Kalmeria-Tarsel SUDOKU.menu"));
}

TEST(FolderyPulpitu, ForEveryoneTheSystemsFolders) {
  const KorzeniePulpitu k{"/home/ala", "/home/ala/dane", "/home/ala/konf", "/home/ala/Biurko", "/korzen"};
  const struct {
    bool dlaWszystkich;
    const char *baza, *aplikacje, *katalogi, *menu;
  } przypadki[] = {
      {false, "/home/ala/.local/opt/", "/home/ala/dane/applications/", "/home/ala/dane/desktop-directories/",
       "/home/ala/konf/menus/applications-merged/"},
      {true, "/korzen/opt/", "/korzen/usr/local/share/applications/", "/korzen/usr/local/share/desktop-directories/",
       "/korzen/etc/xdg/menus/applications-merged/"},
  };
  for (const auto& p : przypadki) {
    const FolderyPulpitu f = FolderyInstalacji(k, p.dlaWszystkich);
    EXPECT_EQ(f.baza, p.baza);
    EXPECT_EQ(f.aplikacje, p.aplikacje);
    EXPECT_EQ(f.katalogiMenu, p.katalogi);
    EXPECT_EQ(f.menuScalone, p.menu);
    EXPECT_EQ(f.pulpit, "/home/ala/Biurko/");
  }
}

// From the menu: the script's question in the installer's box; "Nie"
// removes nothing, "Tak" removes the game and shows what the script said.
TEST_F(Odinstalowanie, InAWindowTheScriptsQuestionAndResultShow) {
  OknaTestowe okna;
  EXPECT_EQ(instalator::Odinstaluj(t / SkryptOdinstalowania, okna, Srodowisko(d)), 0);
  ASSERT_EQ(okna.pokazane.size(), 1u);
  const Komunikat& pytanie = okna.pokazane[0];
  EXPECT_EQ(pytanie.tekst, "Gra Tarsel SUDOKU zostanie usunięta z folderu:\n  " + QString::fromStdString(t.string()) +
                               "\nrazem ze skrótami i wpisami w menu. Dane graczy pozostaną na komputerze.\n\nUsunąć grę?");
  EXPECT_EQ(pytanie.przyciski, (QStringList{"Tak", "Nie"}));
  EXPECT_TRUE(fs::exists(t / "tarsel-sudoku"));

  okna.odpowiedz = 1;
  EXPECT_EQ(instalator::Odinstaluj(t / SkryptOdinstalowania, okna, Srodowisko(d)), 0);
  ASSERT_EQ(okna.pokazane.size(), 3u);
  EXPECT_EQ(okna.pokazane[2].tekst, "Gra Tarsel SUDOKU została usunięta.");
  EXPECT_EQ(okna.pokazane[2].ikona, 4);
  EXPECT_FALSE(fs::exists(t));
  EXPECT_FALSE(fs::exists(d.foldery.aplikacje / "Kalmeria"));
}

TEST_F(Odinstalowanie, InAWindowARefusalIsShownAsAnError) {
  fs::remove(t / PlikSpisu);
  OknaTestowe okna;
  okna.odpowiedz = 1;
  EXPECT_EQ(instalator::Odinstaluj(t / SkryptOdinstalowania, okna, Srodowisko(d)), 1);
  ASSERT_EQ(okna.pokazane.size(), 1u);
  EXPECT_EQ(okna.pokazane[0].ikona, 3);
  EXPECT_TRUE(okna.pokazane[0].tekst.contains("Nic nie usunięto")) << okna.pokazane[0].tekst.toStdString();
  EXPECT_TRUE(fs::exists(t / "tarsel-sudoku"));
}

// Started from a file manager (no terminal) on a desktop, the script hands
// the question to the removal program beside it.
TEST_F(Odinstalowanie, WithoutATerminalOnADesktopTheScriptHandsOverToTheWindow) {
  const fs::path program = t / ProgramOdinstalowania;
  std::ofstream(program) << "#!/bin/sh\necho \"okno $*\"\n";
  fs::permissions(program, fs::perms(0755));
  QProcessEnvironment env = Srodowisko(d);
  env.insert("DISPLAY", ":99");
  std::string wyjscie;
  EXPECT_EQ(OdinstalujZ(d, t, {}, &wyjscie, env), 0);
  EXPECT_EQ(wyjscie, "okno --odinstaluj\n");
  EXPECT_TRUE(fs::exists(t / "tarsel-sudoku"));
}
