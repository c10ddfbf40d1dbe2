/*
 * Tests the settings file settings.ini that the functions keep in a data folder: the update flag
 * read by WczytajAktuInfo and written by ZapiszAktuInfo, and per-number message marks read by
 * CzytajKomunikat and set by ZapiszKomunikatPokazany. Each test gets a fresh temporary folder from
 * the fixture. Reads fall back to defaults when the file cannot be read: the flag is true and
 * every message reads 0. Writes keep the other sections and the file's own line endings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "data/ustawienia.h"
#include "folder_tymczasowy.h"
#include "tresc_pliku.h"

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

struct UstawieniaTest : ::testing::Test {
  FolderTymczasowy folder;
  // A reference into folder, valid only because folder is declared first and so is constructed
  // before this member.
  const fs::path& danych = folder.Sciezka();
  const fs::path plik = danych / "settings.ini";
};

}  // namespace

TEST_F(UstawieniaTest, BezPlikuWartosciDomyslne) {
  // Makes settings.ini under katalog a directory, so that the path exists but is no readable file.
  folder.Zapisz("katalog/settings.ini/x", "");
  for (const fs::path& f : {danych, danych / "brak", danych / "katalog"}) {
    SCOPED_TRACE(f);
    EXPECT_TRUE(WczytajAktuInfo(f));
    for (int numer : {0, 1, 12}) EXPECT_EQ(CzytajKomunikat(f, numer), 0);
  }
  // A write that fails is not reported and changes nothing.
  for (const fs::path& f : {danych / "brak", danych / "katalog"}) {
    SCOPED_TRACE(f);
    ZapiszAktuInfo(f, false);
    ZapiszKomunikatPokazany(f, 3);
    EXPECT_TRUE(WczytajAktuInfo(f));
    EXPECT_EQ(CzytajKomunikat(f, 3), 0);
  }
  // Failed writes must neither create the missing folder nor replace the directory with a file.
  EXPECT_FALSE(fs::exists(danych / "brak"));
  EXPECT_TRUE(fs::is_directory(danych / "katalog" / "settings.ini"));
}

// Only text that reads as the integer zero turns the flag off. Surrounding spaces, leading zeros
// and a sign still count as zero. Text that is not wholly a number, such as "", "abc", "0abc",
// "0.0" or "+-0", leaves the default true, and so does a number too large for int.
TEST_F(UstawieniaTest, CzyPobierajJakoLiczba) {
  const struct {
    const char* wartosc;
    bool oczekiwana;
  } przypadki[] = {
      {"1", true},   {"0", false},  {" 0 ", false}, {"00", false}, {"-0", false}, {"+0", false},
      {"2", true},   {"-1", true},  {"abc", true},  {"", true},    {"0abc", true}, {"0.0", true},
      {"+-0", true}, {"99999999999", true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wartosc);
    folder.Zapisz("settings.ini", std::string("[Aktualizacja]\r\nCzyPobieraj=") + p.wartosc + "\r\n");
    EXPECT_EQ(WczytajAktuInfo(danych), p.oczekiwana);
  }
  // Section and key names match regardless of case, and lone LF line endings read as well as CRLF.
  folder.Zapisz("settings.ini", "[aktualizacja]\nczypobieraj=0\n");
  EXPECT_FALSE(WczytajAktuInfo(danych));
}

// Message n is the key Kom<n> in [Komunikaty], matched whole, so Kom12 answers neither 1 nor 120.
// A non-numeric value reads 0, while 5 reads back as 5 rather than as a mark. Kom5 under
// [Aktualizacja] is ignored.
TEST_F(UstawieniaTest, KluczeKomunikatow) {
  folder.Zapisz("settings.ini",
                "[Komunikaty]\nKom12=1\nKom3=0\nKom7=x\nkom9=1\nKom4=5\n[Aktualizacja]\nKom5=1\n");
  const struct {
    int numer;
    int wartosc;
  } przypadki[] = {{12, 1}, {1, 0}, {120, 0}, {3, 0}, {7, 0}, {9, 1}, {4, 5}, {5, 0}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.numer);
    EXPECT_EQ(CzytajKomunikat(danych, p.numer), p.wartosc);
  }
}

TEST_F(UstawieniaTest, ZapisAktuInfo) {
  ZapiszAktuInfo(danych, false);
  EXPECT_EQ(TrescPliku(plik), "[Aktualizacja]\nCzyPobieraj=0\n");
  EXPECT_FALSE(WczytajAktuInfo(danych));
  ZapiszAktuInfo(danych, true);
  EXPECT_EQ(TrescPliku(plik), "[Aktualizacja]\nCzyPobieraj=1\n");
  EXPECT_TRUE(WczytajAktuInfo(danych));

  // The existing file uses CRLF, so the appended section keeps CRLF and is preceded by a blank
  // line.
  folder.Zapisz("settings.ini", "[Komunikaty]\r\nKom3=1\r\n");
  ZapiszAktuInfo(danych, false);
  EXPECT_EQ(TrescPliku(plik), "[Komunikaty]\r\nKom3=1\r\n\r\n[Aktualizacja]\r\nCzyPobieraj=0\r\n");
}

TEST_F(UstawieniaTest, KomunikatPokazanyUsuwanyIDopisany) {
  ZapiszKomunikatPokazany(danych, 8);
  EXPECT_EQ(TrescPliku(plik), "[Komunikaty]\nKom8=1\n");

  // Marking Kom3 removes its old line and appends Kom3=1 at the section's end, before the blank
  // line that precedes [Aktualizacja]. Kom12 is then added after it in the same way.
  folder.Zapisz("settings.ini", "[Komunikaty]\r\nKom3=0\r\nKom5=1\r\n\r\n[Aktualizacja]\r\nCzyPobieraj=0\r\n");
  ZapiszKomunikatPokazany(danych, 3);
  ZapiszKomunikatPokazany(danych, 12);
  EXPECT_EQ(TrescPliku(plik),
            "[Komunikaty]\r\nKom5=1\r\nKom3=1\r\nKom12=1\r\n\r\n[Aktualizacja]\r\nCzyPobieraj=0\r\n");
  EXPECT_EQ(CzytajKomunikat(danych, 3), 1);
  EXPECT_EQ(CzytajKomunikat(danych, 12), 1);
  EXPECT_FALSE(WczytajAktuInfo(danych));
}
