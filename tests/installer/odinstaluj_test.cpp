#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "instalacja.h"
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
QString InstalujDo(const DomTestowy& d, const fs::path& t) {
  ZadanieInstalacji z;
  z.cel = t;
  z.program = "tarsel-sudoku";
  z.grupa = "Kalmeria/Tarsel SUDOKU";
  z.skrot = "Tarsel SUDOKU";
  z.zrodlo = d.nosnik;
  Postep p;
  return Instaluj(z, d.foldery, p);
}

// The uninstall script of the installation in t, run in the test home: its
// exit code; its output in wyjscie.
int OdinstalujZ(const DomTestowy& d, const fs::path& t, const QStringList& argumenty, std::string* wyjscie) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", QString::fromStdString(d.dom.string()));
  env.insert("XDG_CONFIG_HOME", QString::fromStdString((d.dom / ".config").string()));
  p.setProcessEnvironment(env);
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

  std::string wyjscie;
  EXPECT_EQ(OdinstalujZ(d, t, {"--tak"}, &wyjscie), 0) << wyjscie;
  EXPECT_NE(wyjscie.find("pozostaje"), std::string::npos) << wyjscie;

  EXPECT_EQ(Czytaj(t / "list.txt"), "moje");
  EXPECT_EQ(Czytaj(t / "Plansza/notatki.txt"), "moje notatki");
  EXPECT_TRUE(fs::exists(t / "Dane/source1.dxg"));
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
