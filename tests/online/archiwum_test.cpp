/*
 * Tests for the update archive checks. The first test covers which entry names BezpiecznaNazwa
 * accepts. Others check that ArchiwumZip::Sprawdz refuses a whole archive over any bad entry, bad
 * layout or exceeded limit. The rest check how Rozpakuj writes the accepted entries, with progress
 * and modes. Archives are built with ZrobArchiwum, and some are then edited byte by byte into
 * shapes a normal zip writer would not produce. Each test runs Otworz, then Sprawdz, then Rozpakuj
 * with the entry list Sprawdz returned, and compares the result on disk through ObrazFolderu.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "archiwa_testowe.h"
#include "folder_tymczasowy.h"
#include "formaty/archiwum_zip.h"
#include "formaty/nazwy_wpisow.h"

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

// These are full st_mode values, type bits included, as ZrobArchiwum stores them. An entry can
// thus claim to be a link, a folder, a device or a pipe regardless of its name.
constexpr std::uint32_t Plik = S_IFREG | 0644, Wykonywalny = S_IFREG | 0755, Folder = S_IFDIR | 0755,
                        Link = S_IFLNK | 0777;

// The tests below show the roles of these fields. There is the program's name, the names no entry
// may take, and the work-folder prefix. The two limits, limitRozpakowania and limitWpisow, are
// replaced one at a time in UkladWpisowIGranice.
WymaganiaArchiwum Wymagania() { return {"gra", {"sud.cab", "gra_bcp"}, ".aktualizacja", 1 << 20, 100}; }

std::optional<std::vector<WpisArchiwum>> Sprawdz(const std::vector<WpisTestowy>& wpisy,
                                                 WymaganiaArchiwum w = Wymagania()) {
  const QByteArray dane = ZrobArchiwum(wpisy);
  const auto archiwum = ArchiwumZip::Otworz(dane);
  // An archive Otworz refuses becomes the same nullopt as one Sprawdz refuses, since these tests
  // only ask whether the whole was accepted.
  if (!archiwum) return std::nullopt;
  return archiwum->Sprawdz(w);
}

}  // namespace

TEST(NazwyWpisow, TylkoSciezkiWewnatrzFolderu) {
  const struct {
    const char* nazwa;
    const char* sciezka;  // nullptr: refused
    bool folder;
  } przypadki[] = {
      {"gra", "gra", false},
      {"Plansza/plansza1.xml", "Plansza/plansza1.xml", false},
      {"Plansza/", "Plansza", true},
      {"a/b/c/d.txt", "a/b/c/d.txt", false},
      {"..ukryty", "..ukryty", false},  // a name that merely starts with dots
      {"a..b/c", "a..b/c", false},
      {"../gra", nullptr, false},
      {"Plansza/../../gra", nullptr, false},
      {"a/..", nullptr, false},
      {"./gra", nullptr, false},
      {"a/./b", nullptr, false},
      {"/etc/passwd", nullptr, false},
      {"//serwer/udzial", nullptr, false},
      {"..\\gra", nullptr, false},
      {"Plansza\\plansza1.xml", nullptr, false},
      {"C:/Windows/gra", nullptr, false},
      {"C:gra", nullptr, false},
      {"a//b", nullptr, false},
      {"a/b//", nullptr, false},
      {"/", nullptr, false},
      {"", nullptr, false},
      {"a\nb", nullptr, false},
      {"a\x7f", nullptr, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const auto n = BezpiecznaNazwa(p.nazwa);
    // An ASSERT ends the test at the first wrong acceptance, before n is dereferenced.
    ASSERT_EQ(n.has_value(), p.sciezka != nullptr);
    if (n) {
      EXPECT_EQ(n->sciezka, p.sciezka);
      // A trailing slash marks a folder and is dropped from sciezka.
      EXPECT_EQ(n->folder, p.folder);
    }
  }
  // A single component of 255 characters is accepted, and one more character is refused.
  EXPECT_FALSE(BezpiecznaNazwa(std::string(256, 'a')));
  EXPECT_TRUE(BezpiecznaNazwa(std::string(255, 'a')));
}

TEST(ArchiwumAktualizacji, DobreArchiwumWszystkieWpisy) {
  // Pomoc/wstep.html has no mode and no Pomoc/ entry before it, yet passes, so a parent folder
  // need not appear as an entry.
  const auto wpisy = Sprawdz({{"gra", "program", Wykonywalny},
                              {"Plansza/", "", Folder},
                              {"Plansza/plansza1.xml", "plansza", Plik},
                              {"Pomoc/wstep.html", "<p>", std::nullopt}});
  ASSERT_TRUE(wpisy);
  ASSERT_EQ(wpisy->size(), 4u);
  EXPECT_EQ((*wpisy)[0].sciezka, "gra");
  EXPECT_TRUE((*wpisy)[0].wykonywalny);
  EXPECT_TRUE((*wpisy)[1].folder);
  // rozmiar is the unpacked size: "plansza" is 7 bytes.
  EXPECT_EQ((*wpisy)[2].rozmiar, 7u);
  EXPECT_FALSE((*wpisy)[2].wykonywalny);
  EXPECT_EQ((*wpisy)[3].sciezka, "Pomoc/wstep.html");
}

// Each of these refuses the whole archive, whatever else it holds.
TEST(ArchiwumAktualizacji, KazdyZlyWpisOdrzucaCaleArchiwum) {
  const WpisTestowy program{"gra", "program", Wykonywalny};
  const struct {
    const char* opis;
    WpisTestowy wpis;
  } przypadki[] = {
      {"zip-slip", {"../gra2", "x", Plik}},
      {"zip-slip deep", {"Plansza/../../../tmp/x", "x", Plik}},
      {"absolute", {"/tmp/tarsel-zip-slip", "x", Plik}},
      {"backslashes", {"..\\..\\x", "x", Plik}},
      {"drive letter", {"C:/x", "x", Plik}},
      {"link", {"Plansza", "/etc", Link}},
      {"link to a file", {"pomoc.html", "../../etc/passwd", Link}},
      {"device", {"urzadzenie", "", S_IFCHR | 0644}},
      {"pipe", {"rura", "", S_IFIFO | 0644}},
      {"a folder that is a file", {"katalog/", "", Plik}},
      {"a file that is a folder", {"plik", "x", Folder}},
      {"the archive's own name", {"sud.cab", "x", Plik}},
      {"the backup's name", {"gra_bcp", "x", Plik}},
      {"the work folder", {".aktualizacja-abc/x", "x", Plik}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Each bad entry is tried both after and before a good program entry. A refusal must not
    // depend on where the bad entry sits.
    EXPECT_FALSE(Sprawdz({program, p.wpis}));
    EXPECT_FALSE(Sprawdz({p.wpis, program}));
  }
}

TEST(ArchiwumAktualizacji, UkladWpisowIGranice) {
  const WpisTestowy program{"gra", "program", Wykonywalny};
  EXPECT_FALSE(Sprawdz({{"Plansza/plansza1.xml", "x", Plik}})) << "no program";
  EXPECT_FALSE(Sprawdz({{"Dane/gra", "x", Wykonywalny}})) << "the program below the top";
  EXPECT_FALSE(Sprawdz({{"gra/", "", Folder}, {"gra/x", "x", Plik}})) << "the program as a folder";
  // A file and a path below it conflict in either order. Only a folder entry followed by paths
  // inside it is accepted.
  EXPECT_FALSE(Sprawdz({program, {"a", "1", Plik}, {"a/b", "2", Plik}})) << "a file where a folder belongs";
  EXPECT_FALSE(Sprawdz({program, {"a/b", "2", Plik}, {"a", "1", Plik}})) << "a folder where a file belongs";
  EXPECT_FALSE(Sprawdz({program, {"a/", "", Folder}, {"a", "1", Plik}}));
  EXPECT_TRUE(Sprawdz({program, {"a/", "", Folder}, {"a/b", "1", Plik}}));

  WymaganiaArchiwum male = Wymagania();
  male.limitRozpakowania = 10;
  // With a limit of 10, the program (7 bytes) plus "123" (3) totals 10 and passes, while "1234"
  // makes 11 and is refused. The limit counts total unpacked bytes and includes the limit itself.
  EXPECT_TRUE(Sprawdz({program, {"a", "123", Plik}}, male));
  EXPECT_FALSE(Sprawdz({program, {"a", "1234", Plik}}, male)) << "more than the limit unpacked";
  male = Wymagania();
  male.limitWpisow = 2;
  // With limitWpisow 2, two entries pass and three are refused.
  EXPECT_TRUE(Sprawdz({program, {"a", "1", Plik}}, male));
  EXPECT_FALSE(Sprawdz({program, {"a", "1", Plik}, {"b", "1", Plik}}, male));
}

// No honest tool writes a name twice: the second copy is made by renaming
// in the archive's bytes.
TEST(ArchiwumAktualizacji, NazwaDwaRazyOdrzuca) {
  QByteArray dane = ZrobArchiwum({{"gra", "program", Wykonywalny}, {"dup-1", "a", Plik}, {"dup-2", "b", Plik}});
  // The name appears twice in the bytes, once in the local header and once in the central
  // directory. Both copies are replaced, with a name of the same length, so offsets stay valid.
  ASSERT_EQ(dane.count("dup-2"), 2);
  dane.replace("dup-2", "dup-1");
  const auto archiwum = ArchiwumZip::Otworz(dane);
  // A refusal already at Otworz also satisfies the test; only an archive that opens must then fail
  // Sprawdz.
  if (archiwum) {
    EXPECT_FALSE(archiwum->Sprawdz(Wymagania()));
  }
}

TEST(ArchiwumAktualizacji, NieArchiwumNieOtwiera) {
  EXPECT_FALSE(ArchiwumZip::Otworz(QByteArray("to nie zip")));
  EXPECT_FALSE(ArchiwumZip::Otworz(QByteArray()));
  QByteArray obciete = ZrobArchiwum({{"gra", "program", Wykonywalny}});
  // Cutting the last 10 bytes damages the end-of-central-directory record, which Otworz needs.
  obciete.chop(10);
  EXPECT_FALSE(ArchiwumZip::Otworz(obciete));
}

TEST(ArchiwumAktualizacji, RozpakowujeZPostepemITrybami) {
  // gra is recorded 0644 yet must come out 755. narzedzie keeps its own 755, and the entry with no
  // recorded mode comes out 644.
  const QByteArray dane = ZrobArchiwum({{"gra", "program", Plik},  // no execute bit recorded: still the program
                                        {"Plansza/", "", Folder},
                                        {"Plansza/plansza1.xml", std::string(5000, 'p'), Plik},
                                        {"narzedzie", "#!", Wykonywalny},
                                        {"Pomoc/wstep.html", "<p>", std::nullopt}});
  const auto archiwum = ArchiwumZip::Otworz(dane);
  ASSERT_TRUE(archiwum);
  const auto wpisy = archiwum->Sprawdz(Wymagania());
  ASSERT_TRUE(wpisy);
  FolderTymczasowy cel;
  std::vector<int> postep;
  ASSERT_TRUE(archiwum->Rozpakuj(*wpisy, cel.Sciezka(), [&](int p) { postep.push_back(p); }));
  const std::map<std::string, std::string> oczekiwany{{"gra", "755:program"},
                                                      {"Plansza", "d"},
                                                      {"Plansza/plansza1.xml", "644:" + std::string(5000, 'p')},
                                                      {"narzedzie", "755:#!"},
                                                      {"Pomoc", "d"},
                                                      {"Pomoc/wstep.html", "644:<p>"}};
  EXPECT_EQ(ObrazFolderu(cel.Sciezka()), oczekiwany);
  ASSERT_FALSE(postep.empty());
  // Progress must start at 0, end at 100 and never go back.
  EXPECT_EQ(postep.front(), 0);
  EXPECT_EQ(postep.back(), 100);
  EXPECT_TRUE(std::is_sorted(postep.begin(), postep.end()));
}

// A damaged entry (its data changed after packing) passes the check of the
// archive's directory and fails when it is read.
TEST(ArchiwumAktualizacji, UszkodzonyWpisNieRozpakowuje) {
  const std::string tresc = "ZAWARTOSC-PLANSZY-" + std::string(200, 'q');
  // The entry is stored uncompressed so its content appears verbatim in the bytes. Changing one
  // byte then leaves the directory valid while the entry's recorded checksum no longer matches.
  QByteArray dane = ZrobArchiwum({{"gra", "program", Wykonywalny}, {"plansza.xml", tresc, Plik}}, true);
  const qsizetype gdzie = dane.indexOf("ZAWARTOSC-PLANSZY-");
  ASSERT_GE(gdzie, 0);
  dane[gdzie + 3] = 'X';
  const auto archiwum = ArchiwumZip::Otworz(dane);
  ASSERT_TRUE(archiwum);
  const auto wpisy = archiwum->Sprawdz(Wymagania());
  ASSERT_TRUE(wpisy);
  FolderTymczasowy cel;
  EXPECT_FALSE(archiwum->Rozpakuj(*wpisy, cel.Sciezka(), {}));
}

TEST(ArchiwumAktualizacji, NigdyNadIstniejacymPlikiem) {
  const QByteArray dane = ZrobArchiwum({{"gra", "program", Wykonywalny}});
  const auto archiwum = ArchiwumZip::Otworz(dane);
  const auto wpisy = archiwum->Sprawdz(Wymagania());
  ASSERT_TRUE(wpisy);
  FolderTymczasowy cel, obcy;
  obcy.Zapisz("cel", "nie ruszac");
  // gra already exists in the target as a link to a file outside it. Rozpakuj must fail rather
  // than write through the link, and the outside file must keep its content.
  fs::create_symlink(obcy.Sciezka() / "cel", cel.Sciezka() / "gra");
  EXPECT_FALSE(archiwum->Rozpakuj(*wpisy, cel.Sciezka(), {}));
  EXPECT_EQ(CzytajPlik(obcy.Sciezka() / "cel"), "nie ruszac");
}
