/*
 * Covers how the player file is opened, and rebuilt when it is missing, damaged or cannot be
 * repaired. OtworzPlikGraczy reports a status such as BrakPliku, UszkodzonyPlik or Otwarty, and
 * opening then builds a new file. That file's NR_GRACZ_OSTATNI is the highest player number found
 * in the game files, so the next added player continues above it. A damaged original is moved
 * aside next to dane.xml, and WezOdlozone reports each such move once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/blad.h"
#include "data/xml.h"
#include "folder_graczy.h"

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

// A game file whose player number is not an integer, which NajwyzszyNumerGracza must ignore.
const char* const PlikGryZeZlymNumerem =
    "<PLANSZE><SUDOKU><GRACZ><NR_GRACZA>x</NR_GRACZA></GRACZ></SUDOKU></PLANSZE>";

// The exact text of a freshly built player file: active player 0 and the given last number.
std::string NowyPlik(int ostatni) {
  return "<?xml version=\"1.0\"?><ROOT><DANE><NR_GRACZ_AKTYWNY>0</NR_GRACZ_AKTYWNY><NR_GRACZ_OSTATNI>" +
         std::to_string(ostatni) + "</NR_GRACZ_OSTATNI></DANE></ROOT>";
}

// The files of the Dane folder other than dane.xml.
std::vector<fs::path> OdlozoneNaDysku(const FolderGraczy& f) {
  std::vector<fs::path> pliki;
  // Every entry of the folder holding dane.xml except dane.xml itself, so a set-aside copy shows
  // up whatever its name.
  for (const auto& wpis : fs::directory_iterator(f.plik.SciezkaPliku().parent_path()))
    if (wpis.path().filename() != "dane.xml") pliki.push_back(wpis.path());
  return pliki;
}

}  // namespace

TEST(NaprawaPlikuGraczy, BrakujacyPlikPowstaje) {
  const struct {
    const char* opis;
    bool folderDane;
  } przypadki[] = {{"no Dane folder", false}, {"empty Dane folder", true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    FolderGraczy f;
    if (p.folderDane) fs::create_directories(f.Danych() / "Dane");
    EXPECT_EQ(f.plik.OtworzPlikGraczy(), BrakPliku);
    f.Otworz();
    EXPECT_EQ(f.Plik(), NowyPlik(0));
    // A missing file has nothing to set aside.
    EXPECT_TRUE(OdlozoneNaDysku(f).empty());
    EXPECT_EQ(f.plik.IloscGraczy(), 0);
    EXPECT_EQ(f.plik.IDGracza(), 0);
  }
}

TEST(NaprawaPlikuGraczy, NowyPlikZaczynaOdNajwyzszegoNumeruZPlikowGry) {
  FolderGraczy f;
  // With no game files, the highest number is 0.
  EXPECT_EQ(f.plik.NajwyzszyNumerGracza(), 0);
  // gra4 holds players 0, 3 and 12, gra7 player 8; gra2 (99) does not parse.
  for (const char* plik : {"Gra/gra4.xml", "Gra/gra7.xml", "Gra/gra2.xml"}) f.Kopiuj(plik);
  EXPECT_EQ(f.plik.NajwyzszyNumerGracza(), 12);
  f.Otworz();
  // The rebuilt file carries 12 as its last number, so the first new player gets 13.
  EXPECT_EQ(f.Plik(), NowyPlik(12));
  f.plik.DodajGracza("Ola");
  EXPECT_EQ(f.plik.IDGracza(), 13);
  EXPECT_EQ(f.Lista(), (std::vector<std::pair<int, std::string>>{{13, "Ola"}}));
}

// A number that cannot be read gives no number; it never blocks the rebuild
// of a damaged player file, which is kept aside.
TEST(NaprawaPlikuGraczy, NumerNieCalkowityWPlikuGrySiePomija) {
  FolderGraczy f;
  f.Kopiuj("Gra/gra4.xml");
  f.folder.Zapisz("dane/Gra/gra5.xml", PlikGryZeZlymNumerem);
  // gra5 is skipped, and gra4 still gives 12.
  EXPECT_EQ(f.plik.NajwyzszyNumerGracza(), 12);
  // An unclosed document makes Otworz rebuild the file and set the original aside with its bytes
  // unchanged.
  f.Zapisz("<ROOT><DANE>");
  f.Otworz();
  EXPECT_EQ(f.Plik(), NowyPlik(12));
  const std::vector<fs::path> odlozone = OdlozoneNaDysku(f);
  ASSERT_EQ(odlozone.size(), 1u);
  EXPECT_EQ(TrescPliku(odlozone[0]), "<ROOT><DANE>");
}

TEST(NaprawaPlikuGraczy, UszkodzonyPlikOdlozonyIOdbudowany) {
  // Truncated markup, plain text, an empty file and a bare declaration all count as damaged, not
  // missing.
  const char* const przypadki[] = {
      "<ROOT><DANE><NR_GRACZ_AKTYWNY>1</NR_GRACZ_AKTYWNY>",
      "<ROOT><DANE><NR_GRACZ_AKTYWNY>1</NR_GRACZ_AKTYWNY></DANE><GRACZ><NR_GRACZA>1</NR_GRA",
      "to nie jest XML",
      "",
      "<?xml version=\"1.0\"?>",
  };
  for (const char* uszkodzony : przypadki) {
    SCOPED_TRACE(uszkodzony);
    FolderGraczy f;
    f.Kopiuj("Gra/gra4.xml");
    f.Zapisz(uszkodzony);
    EXPECT_EQ(f.plik.OtworzPlikGraczy(), UszkodzonyPlik);
    // A failed parse leaves no document behind.
    EXPECT_TRUE(f.plik.Dokument().Pusty());
    f.Otworz();
    EXPECT_EQ(f.Plik(), NowyPlik(12));
    EXPECT_EQ(f.plik.IloscGraczy(), 0);
    const std::vector<fs::path> odlozone = OdlozoneNaDysku(f);
    ASSERT_EQ(odlozone.size(), 1u);
    // The copy's name starts with dane.xml.damaged- and is followed by a suffix the test does not
    // fix.
    EXPECT_EQ(odlozone[0].filename().string().rfind("dane.xml.damaged-", 0), 0u) << odlozone[0];
    EXPECT_EQ(TrescPliku(odlozone[0]), uszkodzony);
  }
}

TEST(NaprawaPlikuGraczy, NiemoznaNaprawaToBladPoKilkuRundach) {
  const struct {
    // Each setup blocks dane.xml: either a folder stands in its place, or a file stands where the
    // Dane folder should be. OtworzPlikGraczy sees no file, the repair throws BladDanych, and
    // afterwards no file counts as open.
    const char* opis;
    void (*przygotuj)(const FolderGraczy&);
  } przypadki[] = {
      {"dane.xml is a folder", [](const FolderGraczy& f) { fs::create_directories(f.plik.SciezkaPliku()); }},
      {"Dane is a file", [](const FolderGraczy& f) { f.folder.Zapisz("dane/Dane", "plik"); }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    FolderGraczy f;
    p.przygotuj(f);
    const StatusOtwarcia status = f.plik.OtworzPlikGraczy();
    EXPECT_EQ(status, BrakPliku);
    EXPECT_THROW(f.plik.NaprawPlikGraczy(status), BladDanych);
    EXPECT_THROW(f.plik.ZapiszPlikGraczy(), BladDanych) << "no file is open";
  }
}

// The players are the GRACZ elements below the document element, whatever
// its name: such a file is read, never thrown away.
TEST(NaprawaPlikuGraczy, InnyKorzenJestCzytany) {
  const struct {
    const char* tresc;
    std::vector<std::pair<int, std::string>> gracze;
    int aktywny;
  } przypadki[] = {
      {"<GRACZE><GRACZ><NR_GRACZA>1</NR_GRACZA><NAZWA>Ola</NAZWA></GRACZ></GRACZE>", {{1, "Ola"}}, 0},
      {"<root><DANE><NR_GRACZ_AKTYWNY>2</NR_GRACZ_AKTYWNY></DANE><GRACZ><NR_GRACZA>2</NR_GRACZA>"
       "<NAZWA>Ala</NAZWA></GRACZ></root>",
       {{2, "Ala"}},
       2},
      {"<root><DANE><NR_GRACZ_AKTYWNY>0</NR_GRACZ_AKTYWNY></DANE></root>", {}, 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tresc);
    FolderGraczy f;
    f.Zapisz(p.tresc);
    // The return value is the count of skipped GRACZ elements; these files skip none and set
    // nothing aside.
    EXPECT_EQ(f.plik.OtworzIWczytajGraczy(), 0);
    EXPECT_EQ(f.Lista(), p.gracze);
    EXPECT_EQ(f.plik.IDGracza(), p.aktywny);
    EXPECT_TRUE(OdlozoneNaDysku(f).empty());
    EXPECT_TRUE(f.plik.WezOdlozone().empty());
  }
}

// A file that parses but whose numbers cannot be read is kept aside like a
// damaged one; in its place the same file with those numbers emptied, so the
// players stay. The reason names the element.
TEST(NaprawaPlikuGraczy, NieczytelnaWartoscOdkladaPlik) {
  // In each case the unreadable element is emptied in the rewritten file. When that element is
  // NR_GRACZA (1a), the GRACZ is left with no number and is skipped, so the list is empty and one
  // is skipped.
  const struct {
    const char* tresc;
    const char* element;
    const char* poprawiony;
    std::vector<std::pair<int, std::string>> gracze;
    int pominietych;
  } przypadki[] = {
      {"<ROOT><DANE><NR_GRACZ_AKTYWNY>1x</NR_GRACZ_AKTYWNY></DANE><GRACZ><NR_GRACZA>1</NR_GRACZA><NAZWA>Ola</NAZWA>"
       "</GRACZ><GRACZ><NR_GRACZA>2</NR_GRACZA><NAZWA>Ala</NAZWA></GRACZ></ROOT>",
       "NR_GRACZ_AKTYWNY",
       "<ROOT><DANE><NR_GRACZ_AKTYWNY/></DANE><GRACZ><NR_GRACZA>1</NR_GRACZA><NAZWA>Ola</NAZWA></GRACZ><GRACZ>"
       "<NR_GRACZA>2</NR_GRACZA><NAZWA>Ala</NAZWA></GRACZ></ROOT>",
       {{1, "Ola"}, {2, "Ala"}}, 0},
      {"<ROOT><DANE/><GRACZ><NR_GRACZA>1</NR_GRACZA><NAZWA>Ola</NAZWA><SKORKA>l</SKORKA></GRACZ></ROOT>", "SKORKA",
       "<ROOT><DANE/><GRACZ><NR_GRACZA>1</NR_GRACZA><NAZWA>Ola</NAZWA><SKORKA/></GRACZ></ROOT>", {{1, "Ola"}}, 0},
      {"<ROOT><DANE/><GRACZ><NR_GRACZA>1a</NR_GRACZA></GRACZ></ROOT>", "NR_GRACZA",
       "<ROOT><DANE/><GRACZ><NR_GRACZA/></GRACZ></ROOT>", {}, 1},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tresc);
    FolderGraczy f;
    f.Zapisz(p.tresc);
    EXPECT_EQ(f.plik.OtworzIWczytajGraczy(), p.pominietych);
    EXPECT_EQ(f.Lista(), p.gracze);
    // The rewritten file gets an XML declaration in front of the corrected content.
    EXPECT_EQ(f.Plik(), std::string("<?xml version=\"1.0\"?>") + p.poprawiony);
    const std::vector<fs::path> naDysku = OdlozoneNaDysku(f);
    ASSERT_EQ(naDysku.size(), 1u);
    EXPECT_EQ(TrescPliku(naDysku[0]), p.tresc);
    const Odlozone odlozone = f.plik.WezOdlozone();
    ASSERT_EQ(odlozone.size(), 1u);
    // The report links the original path to its copy, names the element in the reason, and marks
    // the file as corrected rather than rebuilt.
    EXPECT_EQ(odlozone[0].plik, f.plik.SciezkaPliku());
    EXPECT_EQ(odlozone[0].odlozony, naDysku[0]);
    EXPECT_NE(odlozone[0].powod.find(p.element), std::string::npos) << odlozone[0].powod;
    EXPECT_TRUE(odlozone[0].poprawiony);
    // WezOdlozone hands the report over and clears it, so a second call returns nothing.
    EXPECT_TRUE(f.plik.WezOdlozone().empty()) << "told once";
  }
}
