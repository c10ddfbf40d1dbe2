#include "rozpakowanie.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "formaty/nazwy_wpisow.h"
#include "zip_testowy.h"

namespace fs = std::filesystem;
using instalator::Rozpakuj;
using instalator::SpisInstalacji;

TEST(Rozpakowanie, EntryNamesThatLeaveTheFolderAreRefused) {
  const struct {
    const char* nazwa;
    bool wewnatrz;
  } przypadki[] = {
      {"Dane/source1.dxg", true}, {"a..b/c", true},          {"Pomoc/", true},
      {"../x", false},            {"Dane/../../x", false},    {"Dane/..", false},
      {"/etc/passwd", false},     {"Dane\\..\\..\\x", false}, {"C:/x", false},
      {"", false},                {"Dane/a\nF 1 00 /x", false}, {"Dane/a\r", false},
  };
  for (const auto& p : przypadki) EXPECT_EQ(tarsel::BezpiecznaNazwa(p.nazwa).has_value(), p.wewnatrz) << p.nazwa;
}

TEST(Rozpakowanie, UnpacksWithFoldersProgressAndReplacesReadOnlyFiles) {
  QTemporaryDir tmp;
  const fs::path korzen = tmp.path().toStdString(), cel = korzen / "cel";
  ZrobZip(korzen / "a.zip", {{"Dane/", ""}, {"Dane/a.bin", std::string(300, 'a')}, {"Pomoc/b/c.html", std::string(100, 'c')}});
  fs::create_directories(cel / "Dane");
  std::ofstream(cel / "Dane/a.bin") << "stare";
  fs::permissions(cel / "Dane/a.bin", fs::perms::owner_read);
  std::vector<int> postep;
  SpisInstalacji spis;
  EXPECT_EQ(Rozpakuj(korzen / "a.zip", cel, [&](int p) { postep.push_back(p); }, spis), QString());
  EXPECT_EQ(Czytaj(cel / "Dane/a.bin"), std::string(300, 'a'));
  EXPECT_EQ(Czytaj(cel / "Pomoc/b/c.html"), std::string(100, 'c'));
  EXPECT_EQ(postep, (std::vector<int>{0, 0, 75, 100}));
  // The folders it made, not those that were there; every file it wrote,
  // and of them the one that was not there before.
  EXPECT_EQ(spis.foldery, (std::vector<fs::path>{cel / "Pomoc", cel / "Pomoc/b"}));
  EXPECT_EQ(spis.pliki, (std::vector<fs::path>{cel / "Dane/a.bin", cel / "Pomoc/b/c.html"}));
  EXPECT_EQ(spis.nowePliki, (std::vector<fs::path>{cel / "Pomoc/b/c.html"}));
  EXPECT_EQ(spis.noweFoldery, spis.foldery);
}

// A link already in the game folder never leads the unpacking out of it: a
// linked folder fails the archive, a linked file is replaced by the file
// itself and its target stays as it was.
TEST(Rozpakowanie, ALinkInTheFolderIsNeverFollowed) {
  QTemporaryDir tmp;
  const fs::path korzen = tmp.path().toStdString(), cel = korzen / "cel", obcy = korzen / "obcy";
  fs::create_directories(cel);
  fs::create_directories(obcy);
  std::ofstream(obcy / "plik") << "obcy";
  ZrobZip(korzen / "a.zip", {{"Dane/a.bin", "nowy"}});
  fs::create_directory_symlink(obcy, cel / "Dane");
  SpisInstalacji spis;
  EXPECT_TRUE(Rozpakuj(korzen / "a.zip", cel, [](int) {}, spis).contains("Dane")) << "a linked folder";
  EXPECT_FALSE(fs::exists(obcy / "a.bin"));

  fs::remove(cel / "Dane");
  fs::create_directories(cel / "Dane");
  fs::create_symlink(obcy / "plik", cel / "Dane/a.bin");
  EXPECT_EQ(Rozpakuj(korzen / "a.zip", cel, [](int) {}, spis), QString());
  EXPECT_FALSE(fs::is_symlink(cel / "Dane/a.bin"));
  EXPECT_EQ(Czytaj(cel / "Dane/a.bin"), "nowy");
  EXPECT_EQ(Czytaj(obcy / "plik"), "obcy");
  // Nothing is left beside the files under a temporary name.
  EXPECT_EQ(std::distance(fs::directory_iterator(cel / "Dane"), fs::directory_iterator()), 1);
}

// Asked before every entry, a stop leaves exactly the entries before it.
TEST(Rozpakowanie, StopsBeforeTheNextEntryWhenAsked) {
  QTemporaryDir tmp;
  const fs::path korzen = tmp.path().toStdString(), cel = korzen / "cel";
  ZrobZip(korzen / "a.zip", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
  int pytania = 0;
  SpisInstalacji spis;
  EXPECT_EQ(Rozpakuj(korzen / "a.zip", cel, [](int) {}, spis, [&] { return ++pytania > 2; }), QString());
  EXPECT_EQ(spis.nowePliki, (std::vector<fs::path>{cel / "a", cel / "b"}));
  EXPECT_TRUE(fs::exists(cel / "b"));
  EXPECT_FALSE(fs::exists(cel / "c"));
}

// A file where the archive has a folder, or a folder where it has a file,
// fails the unpacking at that entry and names it.
TEST(Rozpakowanie, AFolderInTheWayOfAFileIsAnError) {
  QTemporaryDir tmp;
  const fs::path korzen = tmp.path().toStdString(), cel = korzen / "cel";
  fs::create_directories(cel / "Dane/a.bin");
  ZrobZip(korzen / "a.zip", {{"Dane/a.bin", "a"}});
  SpisInstalacji spis;
  const QString blad = Rozpakuj(korzen / "a.zip", cel, [](int) {}, spis);
  EXPECT_TRUE(blad.contains(QString::fromStdString((cel / "Dane/a.bin").string()))) << blad.toStdString();
  EXPECT_TRUE(fs::is_directory(cel / "Dane/a.bin"));
  EXPECT_TRUE(spis.pliki.empty());
}

TEST(Rozpakowanie, AnArchiveWithAnEntryOutsideTheFolderWritesNothing) {
  const std::vector<std::vector<WpisZip>> archiwa = {
      {{"Dane/a.bin", "a"}, {"../poza.txt", "zly"}},
      {{"Dane/a.bin", "a"}, {"Dane/link", "/etc", true}},
      {{"Dane/a.bin", "a"}, {"/tmp/poza.txt", "zly"}},
  };
  for (const auto& wpisy : archiwa) {
    QTemporaryDir tmp;
    const fs::path korzen = tmp.path().toStdString();
    ZrobZip(korzen / "a.zip", wpisy);
    int zdarzenia = 0;
    SpisInstalacji spis;
    const QString blad = Rozpakuj(korzen / "a.zip", korzen / "cel", [&](int) { ++zdarzenia; }, spis);
    EXPECT_TRUE(blad.contains(QString::fromStdString(wpisy[1].nazwa))) << blad.toStdString();
    EXPECT_FALSE(fs::exists(korzen / "cel"));
    EXPECT_FALSE(fs::exists(korzen / "poza.txt"));
    EXPECT_EQ(zdarzenia, 0);
  }
}

TEST(Rozpakowanie, AMissingOrDamagedArchiveIsAnError) {
  QTemporaryDir tmp;
  const fs::path korzen = tmp.path().toStdString();
  std::ofstream(korzen / "zly.zip") << "to nie jest zip";
  SpisInstalacji spis;
  EXPECT_FALSE(Rozpakuj(korzen / "brak.zip", korzen / "cel", [](int) {}, spis).isEmpty());
  EXPECT_FALSE(Rozpakuj(korzen / "zly.zip", korzen / "cel", [](int) {}, spis).isEmpty());
}

// The medium's archive is written as a stream, as "cmake -E tar" writes it:
// its local headers leave the sizes to data descriptors.
TEST(Rozpakowanie, AnArchiveWrittenAsAStreamUnpacks) {
  QTemporaryDir tmp;
  const fs::path korzen = tmp.path().toStdString();
  fs::create_directories(korzen / "zrodlo/Plansza");
  std::ofstream(korzen / "zrodlo/Plansza/plansza1.xml") << "<SUDOKU/>";
  std::ofstream(korzen / "zrodlo/ikona.png") << std::string(5000, 'i');
  QProcess tar;
  tar.setWorkingDirectory(QString::fromStdString((korzen / "zrodlo").string()));
  tar.start(TARSEL_CMAKE, {"-E", "tar", "cf", QString::fromStdString((korzen / "su.cab").string()), "--format=zip",
                           "Plansza", "ikona.png"});
  ASSERT_TRUE(tar.waitForFinished(60000));
  ASSERT_EQ(tar.exitCode(), 0);
  ASSERT_NE(Czytaj(korzen / "su.cab").find("PK\x07\x08"), std::string::npos) << "no data descriptor";
  SpisInstalacji spis;
  EXPECT_EQ(Rozpakuj(korzen / "su.cab", korzen / "cel", [](int) {}, spis), QString());
  EXPECT_EQ(Czytaj(korzen / "cel/Plansza/plansza1.xml"), "<SUDOKU/>");
  EXPECT_EQ(Czytaj(korzen / "cel/ikona.png"), std::string(5000, 'i'));
}
