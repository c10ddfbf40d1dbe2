#include "rozpakowanie.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "zip_testowy.h"

namespace fs = std::filesystem;
using instalator::NazwaWewnatrz;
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
  for (const auto& p : przypadki) EXPECT_EQ(NazwaWewnatrz(p.nazwa), p.wewnatrz) << p.nazwa;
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
  // The folders it made, not those that were there; every file it wrote.
  EXPECT_EQ(spis.foldery, (std::vector<fs::path>{cel / "Pomoc", cel / "Pomoc/b"}));
  EXPECT_EQ(spis.pliki, (std::vector<fs::path>{cel / "Dane/a.bin", cel / "Pomoc/b/c.html"}));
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
