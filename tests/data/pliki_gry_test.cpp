/*
 * Tests the per-profile record files: the statistics file graN.xml and the saves file gra_tlN.xml
 * in the Gra folder, both derived from the board file of kind N in the program folder. After an
 * open, the repair looks at the open status. It may rebuild missing or damaged files, move damaged
 * ones aside under a .damaged- name, and move a readable file that has to go with them aside under
 * a .kept- name. It may also empty an unreadable value inside a player record. Every case builds
 * its own profile, so disk state never carries over between cases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/pliki_gry.h"
#include "data/statystyki.h"
#include "data/zapisy.h"
#include "folder_tymczasowy.h"
#include "profil_testowy.h"
#include "wyprowadzone_pliki.h"

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

// Files of a profile that already played: a record and a saved game.
const std::string StatystykiGracza =
    "<PLANSZE><SUDOKU><DANE><NR_PLANSZY>11</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE>"
    "<GRACZ><NR_GRACZA>5</NR_GRACZA><IL_ZAPISOW>1</IL_ZAPISOW></GRACZ></SUDOKU></PLANSZE>";
// A saved game of player 5 on board 11, the board whose statistics record StatystykiGracza holds.
const std::string ZapisyGracza =
    "<PLANSZE><SUDOKU><DANE><NR_PLANSZY>11</NR_PLANSZY><TRUDNOSC>0</TRUDNOSC></DANE>"
    "<GRACZ><NR_GRACZA>5</NR_GRACZA><PLANSZA><X_0>5.3</X_0></PLANSZA><NOTATKI/></GRACZ></SUDOKU></PLANSZE>";

// Opens the record file of kind 1 of one role and repairs it as the game
// does; returns whether a document is then loaded.
bool OtworzINapraw(PlikGry plik, const Foldery& foldery) {
  if (plik == PlikGry::Statystyki) {
    PlikStatystyk statystyki;
    statystyki.NaprawPlikStatystyk(foldery, 1, statystyki.OtworzPlikStatystyk(foldery, "gra1.xml"));
    return !statystyki.Dokument().Pusty();
  }
  PlikZapisow zapisy;
  zapisy.NaprawPlikZapisow(foldery, 1, zapisy.OtworzPlikZapisow(foldery, "gra_tl1.xml"));
  return !zapisy.Dokument().Pusty();
}

// Names and contents of the files moved aside in Gra, a readable file kept
// aside marked "(kept)".
std::vector<std::string> OdlozoneNaDysku(const ProfilTestowy& profil) {
  // Cuts each name at .damaged- or .kept-, which keeps only the file's original name; Pliki
  // returns names sorted, so the order is stable.
  std::vector<std::string> odlozone;
  for (const std::string& nazwa : profil.Pliki()) {
    if (const auto d = nazwa.find(".damaged-"); d != std::string::npos)
      odlozone.push_back(nazwa.substr(0, d) + ": " + profil.Tresc(nazwa));
    if (const auto k = nazwa.find(".kept-"); k != std::string::npos)
      odlozone.push_back(nazwa.substr(0, k) + " (kept): " + profil.Tresc(nazwa));
  }
  return odlozone;
}

}  // namespace

TEST(PlikiGry, Nazwy) {
  EXPECT_EQ(NazwaPlikuGry(PlikGry::Statystyki, 3), "gra3.xml");
  EXPECT_EQ(NazwaPlikuGry(PlikGry::Zapisy, 10), "gra_tl10.xml");
  // FolderGry appends Gra to the second of the two Foldery paths, the user data folder.
  EXPECT_EQ(FolderGry({"/p", "/d/Tarsel SUDOKU"}), fs::path("/d/Tarsel SUDOKU/Gra"));
}

TEST(PlikiGry, WyprowadzaPlikiZPlikuPlansz) {
  ProfilTestowy profil;
  // Gra must exist beforehand; creating a record file does not make it (see
  // ZapisDoBrakujacegoFolderuGryZawodzi).
  fs::create_directory(profil.Gra());
  UtworzPlikStatystyk(profil.foldery, 1);
  UtworzPlikZapisow(profil.foldery, 1);
  EXPECT_EQ(profil.Xml("gra1.xml"), Statystyki1);
  EXPECT_EQ(profil.Xml("gra_tl1.xml"), Zapisy1);
  // Creating the files writes nothing else into Gra.
  EXPECT_EQ(profil.Pliki(), (std::vector<std::string>{"gra1.xml", "gra_tl1.xml"}));
}

TEST(PlikiGry, WyprowadzenieBezPlikuPlanszZawodzi) {
  FolderTymczasowy program;
  // plansza2.xml is truncated XML, and plansza1.xml does not exist at all.
  program.Zapisz("Plansza/plansza2.xml", "<PLANSZE><SUDOKU>");
  const struct {
    const char* opis;
    int rodzaj;
    const char* fragment;
  } przypadki[] = {
      // the board loader's own messages, with the request to reinstall
      {"brak pliku planszy", 1, "Nie można znaleźć pliku PLANSZY: plansza1.xml.\n\rProszę ponownie zainstalować grę."},
      {"uszkodzony plik planszy", 2, "Odczytano uszkodzony plik PLANSZY: plansza2.xml.\n\rProszę ponownie zainstalować grę."},
      {"rodzaj 0", 0, "Nie można znaleźć pliku PLANSZY: plansza0.xml."},
      {"rodzaj 11", 11, "Nie można znaleźć pliku PLANSZY: plansza11.xml."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ProfilTestowy profil(program.Sciezka());
    fs::create_directory(profil.Gra());
    // Both creators throw the board loader's message, and neither leaves a file behind.
    for (auto utworz : {UtworzPlikStatystyk, UtworzPlikZapisow}) {
      try {
        utworz(profil.foldery, p.rodzaj);
        ADD_FAILURE() << "no error";
      } catch (const BladDanych& blad) {
        EXPECT_NE(std::string(blad.what()).find(p.fragment), std::string::npos) << blad.what();
      }
    }
    EXPECT_TRUE(profil.Pliki().empty());
  }
}

TEST(PlikiGry, ZapisDoBrakujacegoFolderuGryZawodzi) {
  ProfilTestowy profil;
  // Without the Gra folder the write fails, and the failure becomes BladDanych.
  EXPECT_THROW(UtworzPlikStatystyk(profil.foldery, 1), BladDanych);
  EXPECT_THROW(UtworzPlikZapisow(profil.foldery, 1), BladDanych);
}

TEST(PlikiGry, NaprawaOdtwarzaBrakujaceIUszkodzone) {
  const char* const brak = nullptr;
  // Read across the cases: whenever gra1.xml is rebuilt, gra_tl1.xml is rebuilt too, and any old
  // gra_tl1.xml is kept aside. A readable gra1.xml is left alone, and a missing gra_tl1.xml stays
  // missing when only the statistics are repaired. Repairing gra_tl1.xml never touches gra1.xml.
  const struct {
    const char* opis;
    PlikGry naprawiany;
    const char* statystyki;  // gra1.xml before, nullptr: missing
    const char* zapisy;      // gra_tl1.xml before
    // Unformatted XML after the repair; "" means the file is missing or does not parse.
    std::string statystykiPo;
    std::string zapisyPo;
    // Original names and contents of the files moved aside, in on-disk name order.
    std::vector<std::string> odlozone;
  } przypadki[] = {
      {"nowy profil", PlikGry::Statystyki, brak, brak, Statystyki1, Zapisy1, {}},
      {"usunięty gra", PlikGry::Statystyki, brak, ZapisyGracza.c_str(), Statystyki1, Zapisy1,
       {"gra_tl1.xml (kept): " + ZapisyGracza}},
      {"uszkodzony gra", PlikGry::Statystyki, "<PLANSZE><SUDOKU>", ZapisyGracza.c_str(), Statystyki1, Zapisy1,
       {"gra1.xml: <PLANSZE><SUDOKU>", "gra_tl1.xml (kept): " + ZapisyGracza}},
      // A player's number that cannot be read: the file is kept aside and
      // mended (that value emptied), the rest and the other file stay.
      {"nieczytelna liczba w gra", PlikGry::Statystyki,
       "<PLANSZE><SUDOKU><DANE/><GRACZ><IL_PROB>l</IL_PROB><CZAS>7</CZAS></GRACZ></SUDOKU></PLANSZE>",
       ZapisyGracza.c_str(), "<PLANSZE><SUDOKU><DANE/><GRACZ><IL_PROB/><CZAS>7</CZAS></GRACZ></SUDOKU></PLANSZE>",
       ZapisyGracza, {"gra1.xml: <PLANSZE><SUDOKU><DANE/><GRACZ><IL_PROB>l</IL_PROB><CZAS>7</CZAS></GRACZ></SUDOKU></PLANSZE>"}},
      {"nieczytelna liczba w gra_tl", PlikGry::Zapisy, StatystykiGracza.c_str(),
       "<PLANSZE><SUDOKU><DANE/><GRACZ><NR_GRACZA>5x</NR_GRACZA></GRACZ></SUDOKU></PLANSZE>", StatystykiGracza,
       "<PLANSZE><SUDOKU><DANE/><GRACZ><NR_GRACZA/></GRACZ></SUDOKU></PLANSZE>",
       {"gra_tl1.xml: <PLANSZE><SUDOKU><DANE/><GRACZ><NR_GRACZA>5x</NR_GRACZA></GRACZ></SUDOKU></PLANSZE>"}},
      // A board's own number that cannot be read: rebuilt from the board
      // file, the saved games kept aside with it.
      {"nieczytelna trudność w gra", PlikGry::Statystyki,
       "<PLANSZE><SUDOKU><DANE><TRUDNOSC>1b</TRUDNOSC></DANE></SUDOKU></PLANSZE>", ZapisyGracza.c_str(), Statystyki1,
       Zapisy1,
       {"gra1.xml: <PLANSZE><SUDOKU><DANE><TRUDNOSC>1b</TRUDNOSC></DANE></SUDOKU></PLANSZE>",
        "gra_tl1.xml (kept): " + ZapisyGracza}},
      {"gra nie jest XML", PlikGry::Statystyki, "gra", brak, Statystyki1, Zapisy1, {"gra1.xml: gra"}},
      {"pusty gra", PlikGry::Statystyki, "", brak, Statystyki1, Zapisy1, {"gra1.xml: "}},
      {"dobry gra", PlikGry::Statystyki, StatystykiGracza.c_str(), ZapisyGracza.c_str(), StatystykiGracza,
       ZapisyGracza, {}},
      {"dobry gra bez gra_tl", PlikGry::Statystyki, StatystykiGracza.c_str(), brak, StatystykiGracza, "", {}},
      {"usunięty gra_tl", PlikGry::Zapisy, StatystykiGracza.c_str(), brak, StatystykiGracza, Zapisy1, {}},
      {"uszkodzony gra_tl", PlikGry::Zapisy, StatystykiGracza.c_str(), "<PLANSZE>", StatystykiGracza, Zapisy1,
       {"gra_tl1.xml: <PLANSZE>"}},
      {"gra_tl bez gra", PlikGry::Zapisy, brak, brak, "", Zapisy1, {}},
      {"dobry gra_tl", PlikGry::Zapisy, brak, ZapisyGracza.c_str(), "", ZapisyGracza, {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // The default program folder is the fixtures' rekordy folder, which holds the board file of
    // kind 1.
    ProfilTestowy profil;
    if (p.statystyki) profil.ZapiszGra("gra1.xml", p.statystyki);
    if (p.zapisy) profil.ZapiszGra("gra_tl1.xml", p.zapisy);
    // Every case here ends with a loaded document.
    EXPECT_TRUE(OtworzINapraw(p.naprawiany, profil.foldery));
    EXPECT_EQ(profil.Xml("gra1.xml"), p.statystykiPo);
    EXPECT_EQ(profil.Xml("gra_tl1.xml"), p.zapisyPo);
    EXPECT_EQ(OdlozoneNaDysku(profil), p.odlozone);
  }
}

TEST(PlikiGry, NieudanaNaprawaToBladDanych) {
  // An empty program folder: no board file exists, so any rebuild fails.
  FolderTymczasowy bezPlansz;
  const struct {
    const char* opis;
    PlikGry naprawiany;
    fs::path programu;
    const char* statystyki;  // gra1.xml before, nullptr: missing
    bool graToPlik;          // "Gra" is a file, not a folder
    bool graJestFolderem;    // gra1.xml and gra_tl1.xml are folders
    std::vector<std::string> odlozone;
  } przypadki[] = {
      {"brak pliku planszy", PlikGry::Statystyki, bezPlansz.Sciezka(), nullptr, false, false, {}},
      {"brak pliku planszy, gra_tl", PlikGry::Zapisy, bezPlansz.Sciezka(), nullptr, false, false, {}},
      {"uszkodzony gra i brak planszy", PlikGry::Statystyki, bezPlansz.Sciezka(), "<X", false, false,
       {"gra1.xml: <X"}},
      {"Gra jest plikiem", PlikGry::Statystyki, TARSEL_FIXTURES "/rekordy", nullptr, true, false, {}},
      {"plik jest folderem", PlikGry::Statystyki, TARSEL_FIXTURES "/rekordy", nullptr, false, true, {}},
      {"plik gra_tl jest folderem", PlikGry::Zapisy, TARSEL_FIXTURES "/rekordy", nullptr, false, true, {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ProfilTestowy profil(p.programu);
    if (p.statystyki) profil.ZapiszGra("gra1.xml", p.statystyki);
    // A plain file named Gra takes the place of the folder.
    if (p.graToPlik) std::ofstream(profil.foldery.Danych / "Gra") << "plik";
    if (p.graJestFolderem) {
      // Folders take both record names, whichever kind is being repaired.
      fs::create_directories(profil.Gra() / "gra1.xml");
      fs::create_directories(profil.Gra() / "gra_tl1.xml");
    }
    // Each failure comes out as BladDanych, not as a return value.
    EXPECT_THROW(OtworzINapraw(p.naprawiany, profil.foldery), BladDanych);
    if (!p.graToPlik) {
      // A damaged file is still moved aside even when the rebuild that follows fails.
      EXPECT_EQ(OdlozoneNaDysku(profil), p.odlozone);
    }
  }
}

TEST(PlikiGry, NaprawaMaOgraniczonaLiczbeRund) {
  ProfilTestowy profil;
  fs::create_directories(profil.Gra() / "gra_tl1.xml");
  const struct {
    StatusOtwarcia status;
    int otwarc;
  } przypadki[] = {{Otwarty, 0}, {BrakPliku, RundyNaprawy}, {UszkodzonyPlik, RundyNaprawy}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.status);
    int otwarc = 0;
    // The stub always reports a missing file, so the repair can never succeed.
    const auto otworz = [&] {
      ++otwarc;
      return BrakPliku;
    };
    if (p.status == Otwarty)
      NaprawPlikGry(profil.foldery, PlikGry::Zapisy, 1, p.status, otworz);
    else
      EXPECT_THROW(NaprawPlikGry(profil.foldery, PlikGry::Zapisy, 1, p.status, otworz), BladDanych);
    EXPECT_EQ(otwarc, p.otwarc);
  }
}

TEST(PlikiGry, NaprawaKonczySieGdyPlikSieOtworzy) {
  ProfilTestowy profil;
  int otwarc = 0;
  // The second open succeeds, so the repair stops after two calls and leaves the rebuilt
  // statistics behind.
  NaprawPlikGry(profil.foldery, PlikGry::Statystyki, 1, BrakPliku, [&] { return ++otwarc < 2 ? BrakPliku : Otwarty; });
  EXPECT_EQ(otwarc, 2);
  EXPECT_EQ(profil.Xml("gra1.xml"), Statystyki1);
}

TEST(PlikiGry, OdbudowaStatystykOdkladaPlikZapisowPrzedJegoOdbudowa) {
  ProfilTestowy profil;
  fs::create_directories(profil.Gra() / "gra_tl1.xml");  // in the way of a save, but movable
  EXPECT_TRUE(OtworzINapraw(PlikGry::Statystyki, profil.foldery));
  // The folder in the way of gra_tl1.xml is moved aside, so the saves rebuilt along with the
  // statistics can be written.
  EXPECT_EQ(profil.Xml("gra_tl1.xml"), Zapisy1);
}

// What the repair reports: each file moved, where to, and why.
TEST(PlikiGry, NaprawaMowiCoOdlozyla) {
  ProfilTestowy profil;
  // An unreadable TRUDNOSC is the board's own number, so the statistics are rebuilt and the saves
  // go aside with them.
  profil.ZapiszGra("gra1.xml", "<PLANSZE><SUDOKU><DANE><TRUDNOSC>x</TRUDNOSC></DANE></SUDOKU></PLANSZE>");
  profil.ZapiszGra("gra_tl1.xml", ZapisyGracza);
  PlikStatystyk statystyki;
  statystyki.NaprawPlikStatystyk(profil.foldery, 1, statystyki.OtworzPlikStatystyk(profil.foldery, "gra1.xml"));
  // WezOdlozone hands over the list and empties it, as the second call shows.
  const Odlozone odlozone = statystyki.WezOdlozone();
  ASSERT_EQ(odlozone.size(), 2u);
  // Entries follow the order of the moves: first the damaged file with its parse reason, then the
  // saves file that was kept.
  EXPECT_EQ(odlozone[0].plik, profil.Gra() / "gra1.xml");
  EXPECT_EQ(odlozone[0].powod, "element TRUDNOSC: 'x' nie jest poprawną liczbą całkowitą.");
  EXPECT_EQ(odlozone[1].plik, profil.Gra() / "gra_tl1.xml");
  // odlozony is the new path; reading it by file name from Gra shows that the content was moved
  // unchanged.
  EXPECT_EQ(profil.Tresc(odlozone[1].odlozony.filename().string()), ZapisyGracza);
  EXPECT_TRUE(statystyki.WezOdlozone().empty());
}
