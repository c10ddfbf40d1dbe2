/*
 * Checks how the program and user data folders are derived and how start-up prepares the user data
 * folder. UstalFoldery turns a program path and a local application data path into a Foldery pair.
 * PrzygotujFolderDanych then creates Danych and copies an old player file from the program's Dane
 * folder into it. Each case builds its own Instalacja in a fresh temp folder and calls
 * PrzygotujFolderDanych once. It then reads the result back from disk and from the messages the
 * recording dialog collected.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/foldery.h"
#include "folder_tymczasowy.h"
#include "rozmowa_nagrywajaca.h"
#include "tresc_pliku.h"

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

// Paths are relative to the temp root: the old file sits in the program folder, the new one in the
// data folder that UstalFoldery derives from lokalne.
const char* const StaryPlik = "program/Dane/dane.xml";
const char* const NowyPlikGraczy = "lokalne/Tarsel SUDOKU/Dane/dane.xml";
// The two contents differ, so a case can tell which file ended up in the user data folder.
const char* const StaraTresc = "<ROOT><GRACZ><NAZWA>Ala</NAZWA></GRACZ></ROOT>";
const char* const NowaTresc = "<ROOT><GRACZ><NAZWA>Ola</NAZWA></GRACZ></ROOT>";

// A program folder and a local application data folder below one temp folder.
struct Instalacja {
  FolderTymczasowy korzen;
  // This is initialised from korzen, so korzen must stay declared above it, since members are
  // built in declaration order.
  Foldery foldery = UstalFoldery(korzen.Sciezka() / "program", korzen.Sciezka() / "lokalne");
  RozmowaNagrywajaca rozmowa;

  fs::path Sciezka(const char* wzgledna) const { return korzen.Sciezka() / wzgledna; }
  void Folder(const char* wzgledna) const { fs::create_directories(Sciezka(wzgledna)); }
};

}  // namespace

TEST(Foldery, UstalFoldery) {
  const struct {
    const char* programu;
    const char* lokalne;
    const char* oczekiwanyProgramu;
    const char* oczekiwanyDanych;
  } przypadki[] = {
      {"/opt/tarsel", "/home/ala/.local/share", "/opt/tarsel", "/home/ala/.local/share/Tarsel SUDOKU"},
      {"/opt/tarsel/", "/home/ala/.local/share/", "/opt/tarsel", "/home/ala/.local/share/Tarsel SUDOKU"},
      {"/opt/tarsel//", "/home/ala/.local/share//", "/opt/tarsel", "/home/ala/.local/share/Tarsel SUDOKU"},
      {"/", "/", "/", "/Tarsel SUDOKU"},
  };
  // Single or doubled trailing slashes are dropped, and in every case the data folder is lokalne
  // plus "Tarsel SUDOKU". A bare root stays "/" and gives "/Tarsel SUDOKU".
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.lokalne);
    const Foldery f = UstalFoldery(p.programu, p.lokalne);
    EXPECT_EQ(f.Programu.string(), p.oczekiwanyProgramu);
    EXPECT_EQ(f.Danych.string(), p.oczekiwanyDanych);
  }
}

TEST(Foldery, PrzenosiStaryPlikGraczy) {
  const struct {
    const char* opis;
    std::vector<const char*> foldery;       // created before start-up
    const char* staraTresc;                 // nullptr: no old file
    const char* nowaTresc;                  // nullptr: no file in the user data folder
    std::optional<std::string> oczekiwana;  // the user's player file after start-up
  } przypadki[] = {
      {"pierwsze uruchomienie po aktualizacji", {"lokalne"}, StaraTresc, nullptr, StaraTresc},
      {"pusty folder Dane", {"lokalne/Tarsel SUDOKU/Dane"}, StaraTresc, nullptr, StaraTresc},
      {"oba pliki", {"lokalne"}, StaraTresc, NowaTresc, NowaTresc},
      {"bez starego pliku", {"lokalne", "program"}, nullptr, nullptr, std::nullopt},
      {"tylko nowy plik", {"lokalne"}, nullptr, NowaTresc, NowaTresc},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Instalacja i;
    for (const char* folder : p.foldery) i.Folder(folder);
    // nullptr means the file is not written at all, which is not the same as an empty file.
    if (p.staraTresc) i.korzen.Zapisz(StaryPlik, p.staraTresc);
    if (p.nowaTresc) i.korzen.Zapisz(NowyPlikGraczy, p.nowaTresc);

    PrzygotujFolderDanych(i.foldery, i.rozmowa);

    EXPECT_TRUE(fs::is_directory(i.foldery.Danych));
    // TrescPliku yields nullopt where no file can be read, so "bez starego pliku" expects no
    // player file.
    EXPECT_EQ(TrescPliku(i.Sciezka(NowyPlikGraczy)), p.oczekiwana);
    // Dane is made only to hold a migrated file.
    EXPECT_EQ(fs::exists(i.foldery.Danych / "Dane"), p.oczekiwana.has_value());
    if (p.staraTresc) {
      // The old file is copied, not moved, so it keeps its content after start-up.
      EXPECT_EQ(TrescPliku(i.Sciezka(StaryPlik)), p.staraTresc);
    }
    // Neither a successful copy nor having nothing to copy shows a message.
    EXPECT_TRUE(i.rozmowa.komunikaty.empty());
  }
}

TEST(Foldery, NieudanaKopiaPokazujeSciezki) {
  const struct {
    const char* opis;
    const char* folder;  // created before start-up, or nullptr
    const char* plik;    // written before start-up, or nullptr
  } przypadki[] = {
      {"brak folderu lokalnych danych", nullptr, nullptr},
      {"Dane jest plikiem", nullptr, "lokalne/Tarsel SUDOKU/Dane"},
      {"dane.xml jest folderem", NowyPlikGraczy, nullptr},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Instalacja i;
    // Every case has an old file, so each one fails during the copy: lokalne is missing, Dane
    // already exists as a plain file, or dane.xml is a folder.
    i.korzen.Zapisz(StaryPlik, StaraTresc);
    if (p.folder) i.Folder(p.folder);
    if (p.plik) i.korzen.Zapisz(p.plik, "");

    PrzygotujFolderDanych(i.foldery, i.rozmowa);

    const std::string korzen = i.korzen.Sciezka().string();
    // The message uses CRLF breaks and names both the source file and the target Dane folder, each
    // joined to the temp root path.
    const std::string tekst =
        "Nieudana próba skopiowania dotychczasowych danych do folderu użytkownika.\r\n\r\n"
        "Aby odzyskać dane skopiuj ręcznie plik: \r\n" +
        korzen + "/program/Dane/dane.xml\r\n\r\ndo lokalizacji:\r\n" + korzen + "/lokalne/Tarsel SUDOKU/Dane";
    EXPECT_EQ(i.rozmowa.komunikaty, (std::vector<RozmowaNagrywajaca::Komunikat>{{tekst, ZnakBrak}}));
    EXPECT_EQ(TrescPliku(i.Sciezka(StaryPlik)), StaraTresc);
    EXPECT_EQ(TrescPliku(i.Sciezka(NowyPlikGraczy)), std::nullopt);
  }
}

TEST(Foldery, FolderDanychTworzonyJednymPoziomem) {
  Instalacja i;
  // With lokalne missing and no old file, nothing is created and no message appears.
  PrzygotujFolderDanych(i.foldery, i.rozmowa);
  EXPECT_FALSE(fs::exists(i.Sciezka("lokalne")));
  EXPECT_TRUE(i.rozmowa.komunikaty.empty());
}
