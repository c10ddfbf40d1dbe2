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

const char* const PlikGryZeZlymNumerem =
    "<PLANSZE><SUDOKU><GRACZ><NR_GRACZA>x</NR_GRACZA></GRACZ></SUDOKU></PLANSZE>";

std::string NowyPlik(int ostatni) {
  return "<?xml version=\"1.0\"?><ROOT><DANE><NR_GRACZ_AKTYWNY>0</NR_GRACZ_AKTYWNY><NR_GRACZ_OSTATNI>" +
         std::to_string(ostatni) + "</NR_GRACZ_OSTATNI></DANE></ROOT>";
}

// The files of the Dane folder other than dane.xml.
std::vector<fs::path> Odlozone(const FolderGraczy& f) {
  std::vector<fs::path> pliki;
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
    EXPECT_TRUE(Odlozone(f).empty());
    EXPECT_EQ(f.plik.IloscGraczy(), 0);
    EXPECT_EQ(f.plik.IDGracza(), 0);
  }
}

TEST(NaprawaPlikuGraczy, NowyPlikZaczynaOdNajwyzszegoNumeruZPlikowGry) {
  FolderGraczy f;
  EXPECT_EQ(f.plik.NajwyzszyNumerGracza(), 0);
  // gra4 holds players 0, 3 and 12, gra7 player 8; gra2 (99) does not parse.
  for (const char* plik : {"Gra/gra4.xml", "Gra/gra7.xml", "Gra/gra2.xml"}) f.Kopiuj(plik);
  EXPECT_EQ(f.plik.NajwyzszyNumerGracza(), 12);
  f.Otworz();
  EXPECT_EQ(f.Plik(), NowyPlik(12));
  f.plik.DodajGracza("Ola");
  EXPECT_EQ(f.plik.IDGracza(), 13);
  EXPECT_EQ(f.Lista(), (std::vector<std::pair<int, std::string>>{{13, "Ola"}}));
}

TEST(NaprawaPlikuGraczy, NumerNieCalkowityWPlikuGryToBlad) {
  FolderGraczy f;
  f.Kopiuj("Gra/gra4.xml");
  f.folder.Zapisz("dane/Gra/gra5.xml", PlikGryZeZlymNumerem);
  try {
    f.plik.NajwyzszyNumerGracza();
    ADD_FAILURE() << "no error";
  } catch (const BladDanych& b) {
    EXPECT_NE(std::string_view(b.what()).find("gra5.xml"), std::string_view::npos) << b.what();
  }
}

TEST(NaprawaPlikuGraczy, UszkodzonyPlikOdlozonyIOdbudowany) {
  const char* const przypadki[] = {
      "<ROOT><DANE><NR_GRACZ_AKTYWNY>1</NR_GRACZ_AKTYWNY>",
      "<ROOT><DANE><NR_GRACZ_AKTYWNY>1</NR_GRACZ_AKTYWNY></DANE><GRACZ><NR_GRACZA>1</NR_GRA",
      "to nie jest XML",
      "",
      "<?xml version=\"1.0\"?>",
      "<GRACZE><GRACZ><NR_GRACZA>1</NR_GRACZA><NAZWA>Ola</NAZWA></GRACZ></GRACZE>",
      "<root><DANE><NR_GRACZ_AKTYWNY>0</NR_GRACZ_AKTYWNY></DANE></root>",
  };
  for (const char* uszkodzony : przypadki) {
    SCOPED_TRACE(uszkodzony);
    FolderGraczy f;
    f.Kopiuj("Gra/gra4.xml");
    f.Zapisz(uszkodzony);
    EXPECT_EQ(f.plik.OtworzPlikGraczy(), UszkodzonyPlik);
    EXPECT_TRUE(f.plik.Dokument().Pusty());
    f.Otworz();
    EXPECT_EQ(f.Plik(), NowyPlik(12));
    EXPECT_EQ(f.plik.IloscGraczy(), 0);
    const std::vector<fs::path> odlozone = Odlozone(f);
    ASSERT_EQ(odlozone.size(), 1u);
    EXPECT_EQ(odlozone[0].filename().string().rfind("dane.xml.damaged-", 0), 0u) << odlozone[0];
    EXPECT_EQ(TrescPliku(odlozone[0]), uszkodzony);
  }
}

TEST(NaprawaPlikuGraczy, NiemoznaNaprawaToBladPoKilkuRundach) {
  const struct {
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

TEST(NaprawaPlikuGraczy, NieudanaOdbudowaZostawiaUszkodzonyPlik) {
  FolderGraczy f;
  f.folder.Zapisz("dane/Gra/gra5.xml", PlikGryZeZlymNumerem);
  f.Zapisz("<ROOT><DANE>");
  EXPECT_THROW(f.plik.NaprawPlikGraczy(f.plik.OtworzPlikGraczy()), BladDanych);
  EXPECT_EQ(f.Plik(), "<ROOT><DANE>");
  EXPECT_TRUE(Odlozone(f).empty());
}
