/*
 * Tests writing documents to disk and moving damaged files aside. ZapiszDokument writes a document
 * so that the file's text equals TekstDokumentu, and throws BladDanych naming the path when the
 * target cannot be written. OdlozUszkodzony and OdlozPlik rename a file to a name carrying a kind
 * and a yyyyMMdd-HHmmss time, adding a numeric suffix when that name is taken. UtrwalFolder
 * reports whether a folder's entries could be flushed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <QDateTime>
#include <QRegularExpression>

#include "data/blad.h"
#include "data/xml.h"
#include "data/zapis.h"
#include "folder_tymczasowy.h"
#include "tresc_pliku.h"

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

// Lists entry names, so a test can check that no extra file is left beside the written one.
std::set<std::string> Pliki(const fs::path& folder) {
  std::set<std::string> nazwy;
  for (const auto& wpis : fs::directory_iterator(folder)) nazwy.insert(wpis.path().filename().string());
  return nazwy;
}

// Uses the same fixed-width pattern as the time in the moved name, so the strings compare in time
// order.
std::string Teraz() {
  return QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
}

// The whole of nazwa matched against wzor; an invalid match when it does not.
QRegularExpressionMatch Dopasuj(const char* wzor, const std::string& nazwa) {
  // The anchors force a match of the whole name, not just a substring.
  return QRegularExpression(QString("^") + wzor + "$").match(QString::fromStdString(nazwa));
}

}  // namespace

TEST(Zapis, ZapiszDokumentIOdczyt) {
  FolderTymczasowy folder;
  for (const char* xml : {"<ROOT><DANE><NR_GRACZ_AKTYWNY>3</NR_GRACZ_AKTYWNY></DANE>"
                          "<GRACZ><NAZWA>Łukasz &amp; Żaneta</NAZWA></GRACZ></ROOT>",
                          "<ROOT><DANE/></ROOT>"}) {
    SCOPED_TRACE(xml);
    DokumentGraczy zapisany;
    ASSERT_TRUE(zapisany.Drzewo().load_string(xml));
    ZapiszDokument(zapisany, folder.Sciezka() / "dane.xml");

    DokumentGraczy odczytany;
    ASSERT_EQ(OtworzPlikXml(folder.Sciezka(), "dane.xml", odczytany), Otwarty);
    EXPECT_EQ(TrescPliku(folder.Sciezka() / "dane.xml"), TekstDokumentu(zapisany));
    EXPECT_EQ(TekstDokumentu(odczytany), TekstDokumentu(zapisany));
    // Only dane.xml remains after each save, so no side file from the write is left behind.
    EXPECT_EQ(Pliki(folder.Sciezka()), std::set<std::string>{"dane.xml"});
  }
}

TEST(Zapis, NieZapisywalneMiejsceToBladDanych) {
  FolderTymczasowy folder;
  folder.Zapisz("plik", "x");
  folder.Zapisz("katalog/w_srodku", "");
  DokumentGraczy d;
  ASSERT_TRUE(d.Drzewo().load_string("<ROOT/>"));
  // The targets are: a missing parent folder, a parent that is a regular file, and a target that
  // is an existing directory.
  for (const fs::path& cel : {folder.Sciezka() / "brak" / "dane.xml", folder.Sciezka() / "plik" / "dane.xml",
                              folder.Sciezka() / "katalog"}) {
    SCOPED_TRACE(cel);
    try {
      ZapiszDokument(d, cel);
      ADD_FAILURE() << "no error";
    } catch (const BladDanych& blad) {
      EXPECT_NE(std::string(blad.what()).find(cel.string()), std::string::npos) << blad.what();
    }
  }
  // The failed write under "plik" must leave that file's content untouched.
  EXPECT_EQ(TrescPliku(folder.Sciezka() / "plik"), "x");
}

TEST(Zapis, OdlozUszkodzonyNazwaZCzasem) {
  FolderTymczasowy folder;
  // A missing file yields an empty path instead of an error.
  EXPECT_EQ(OdlozUszkodzony(folder.Sciezka() / "dane.xml"), fs::path());

  folder.Zapisz("dane.xml", "<ROOT");
  const std::string przed = Teraz();
  const fs::path odlozony = OdlozUszkodzony(folder.Sciezka() / "dane.xml");
  const std::string po = Teraz();

  EXPECT_EQ(odlozony.parent_path(), folder.Sciezka());
  const std::string nazwa = odlozony.filename().string();
  const QRegularExpressionMatch m = Dopasuj(R"(dane\.xml\.damaged-(\d{8}-\d{6}))", nazwa);
  ASSERT_TRUE(m.hasMatch()) << nazwa;
  // The captured time must fall between the clock readings taken before and after the call.
  EXPECT_LE(przed, m.captured(1).toStdString());
  EXPECT_LE(m.captured(1).toStdString(), po);
  EXPECT_EQ(TrescPliku(odlozony), "<ROOT");
  // The file was moved, not copied.
  EXPECT_FALSE(fs::exists(folder.Sciezka() / "dane.xml"));
}

TEST(Zapis, OdlozUszkodzonyNieNadpisuje) {
  FolderTymczasowy folder;
  // A fixed time, so that the wall clock moving on (or being set) between
  // the calls cannot free the name the test holds.
  const QDateTime kiedy(QDate(2026, 12, 14), QTime(15, 30, 0));
  // This name is built from kiedy with the same pattern, so the first choice is already taken.
  // Each call must then add a distinct -<number> suffix and leave the taken file as it was.
  const std::string zajety = "dane.xml.damaged-20261214-153000";
  folder.Zapisz(zajety, "zajety");
  std::set<std::string> odlozone;
  for (const char* tresc : {"pierwszy", "drugi", "trzeci"}) {
    SCOPED_TRACE(tresc);
    folder.Zapisz("dane.xml", tresc);
    const fs::path odlozony = OdlozPlik(folder.Sciezka() / "dane.xml", "damaged", kiedy);
    const std::string nazwa = odlozony.filename().string();
    EXPECT_TRUE(Dopasuj(R"(dane\.xml\.damaged-20261214-153000-\d+)", nazwa).hasMatch()) << nazwa;
    EXPECT_TRUE(odlozone.insert(nazwa).second) << nazwa;
    EXPECT_EQ(TrescPliku(odlozony), tresc);
  }
  EXPECT_EQ(TrescPliku(folder.Sciezka() / zajety), "zajety");
}

// A folder's entries are flushed after a rename; a place that is no folder
// cannot be.
TEST(Zapis, UtrwalenieFolderu) {
  FolderTymczasowy folder;
  folder.Zapisz("plik", "x");
  // Only an existing folder can be flushed; a regular file or a missing path returns false.
  EXPECT_TRUE(UtrwalFolder(folder.Sciezka()));
  EXPECT_FALSE(UtrwalFolder(folder.Sciezka() / "plik"));
  EXPECT_FALSE(UtrwalFolder(folder.Sciezka() / "brak"));
}
