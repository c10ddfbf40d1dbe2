/*
 * Exercises PlikIni, which reads and edits INI text while keeping the original bytes. The tests
 * read values from a sample that has comments, duplicate keys and sections, quotes, a BOM and both
 * line endings. They then change or delete one key and compare the whole resulting text. The last
 * test goes through disk: PlikIni::Wczytaj loads a file and ZapiszAtomowo writes the edited text
 * back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/blad.h"
#include "data/zapis.h"
#include "formaty/ini.h"
#include "folder_tymczasowy.h"
#include "tresc_pliku.h"

using namespace tarsel;

namespace {

// Turns every "\n" into koniec. The search resumes after the inserted text, so the "\n" inside
// "\r\n" is not found again. Example: "a\nb" with "\r\n" is replaced at 1, giving "a\r\nb", and
// the next search starts at 3.
std::string ZLf(std::string tekst, const std::string& koniec) {
  for (size_t i = 0; (i = tekst.find('\n', i)) != std::string::npos; i += koniec.size())
    tekst.replace(i, 1, koniec);
  return tekst;
}

// Covers a key before any section, a duplicate key differing in case and padding, an empty value,
// a line without "=", a commented key, a padded section name, quoted values, a value holding "=",
// a repeated section and a last line with no line break.
const char* const Ustawienia =
    "; ustawienia gry\n"
    "Kom1=5\n"
    "[Aktualizacja]\n"
    "  czypobieraj = 0  \n"
    "CzyPobieraj=1\n"
    "Pusty=\n"
    "BezRownosci\n"
    ";Kom2=7\n"
    "\n"
    "[ KOMUNIKATY ]\n"
    "Kom12=\"1\"\n"
    "Kom13='2'\n"
    "Kom14=\"3'\n"
    "Kom15 = a = b\n"
    "[komunikaty]\n"
    "Kom16=1\n"
    "[Inna]\n"
    "Kom12=9";

}  // namespace

TEST(Ini, OdczytWartosci) {
  const struct {
    const char* sekcja;
    const char* klucz;
    std::optional<std::string> wartosc;
  } przypadki[] = {
      {"Aktualizacja", "CzyPobieraj", "0"},  // the first of two keys
      {"AKTUALIZACJA", "czyPOBIERAJ", "0"},
      {"Aktualizacja", "Pusty", ""},
      {"Aktualizacja", "BezRownosci", std::nullopt},
      {"Aktualizacja", "Kom2", std::nullopt},
      {"Aktualizacja", "Kom1", std::nullopt},
      {"", "Kom1", std::nullopt},
      {"Komunikaty", "Kom12", "1"},
      {"Komunikaty", "Kom13", "2"},
      {"Komunikaty", "Kom14", "\"3'"},
      {"Komunikaty", "Kom15", "a = b"},
      {"Komunikaty", "Kom16", std::nullopt},  // only the first [Komunikaty] counts
      {"Komunikaty", "Kom1", std::nullopt},
      {"Inna", "Kom12", "9"},
      {"Brak", "Kom12", std::nullopt},
  };
  // The same text in four variants: results must not depend on the BOM or the line ending, and
  // Tekst must give back the input byte for byte.
  for (const std::string bom : {"", "\xEF\xBB\xBF"})
    for (const std::string koniec : {"\n", "\r\n"}) {
      const std::string tekst = bom + ZLf(Ustawienia, koniec);
      SCOPED_TRACE(tekst);
      const PlikIni ini(tekst);
      EXPECT_EQ(ini.Tekst(), tekst);
      for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.sekcja) + "/" + p.klucz);
        // Lookups ignore case and padding and keep only the first of duplicate keys and sections.
        // They strip matching quotes but leave "\"3'" whole, and never find a key that sits
        // outside a section.
        EXPECT_EQ(ini.Wartosc(p.sekcja, p.klucz), p.wartosc);
      }
    }
  // The BOM is not taken as part of the first section name.
  EXPECT_EQ(PlikIni("\xEF\xBB\xBF[A]\r\nk=1\r\n").Wartosc("a", "K"), "1");
}

TEST(Ini, ZmianaZachowujeUklad) {
  const struct {
    const char* opis;
    const char* przed;
    const char* sekcja;
    const char* klucz;
    const char* wartosc;  // nullptr: delete the key
    const char* po;
  } przypadki[] = {
      {"wartość w miejscu", "; ustawienia gry\r\n[Aktualizacja]\r\n  czyPobieraj =  1  \r\n\r\n[Komunikaty]\r\nKom3=1\r\n",
       "AKTUALIZACJA", "CzyPobieraj", "0",
       "; ustawienia gry\r\n[Aktualizacja]\r\n  czyPobieraj =  0  \r\n\r\n[Komunikaty]\r\nKom3=1\r\n"},
      {"pusta wartość", "[A]\nk=\nj=2\n", "A", "k", "7", "[A]\nk=7\nj=2\n"},
      {"różne końce linii", "[A]\r\nk=1\nj=2\r\n", "A", "j", "3", "[A]\r\nk=1\nj=3\r\n"},
      {"klucz na końcu sekcji", "[Komunikaty]\nKom3=1\n\n[Inna]\nx=1\n", "komunikaty", "Kom4", "1",
       "[Komunikaty]\nKom3=1\nKom4=1\n\n[Inna]\nx=1\n"},
      {"sekcja bez kluczy", "[Komunikaty]\n[Inna]\n", "Komunikaty", "Kom1", "1", "[Komunikaty]\nKom1=1\n[Inna]\n"},
      {"nowa sekcja", "[Komunikaty]\r\nKom3=1", "Aktualizacja", "CzyPobieraj", "1",
       "[Komunikaty]\r\nKom3=1\r\n\r\n[Aktualizacja]\r\nCzyPobieraj=1\r\n"},
      {"nowa sekcja po pustej linii", "[A]\nk=1\n\n", "B", "j", "2", "[A]\nk=1\n\n[B]\nj=2\n"},
      {"nowy plik", "", "Aktualizacja", "CzyPobieraj", "0", "[Aktualizacja]\nCzyPobieraj=0\n"},
      {"z BOM", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "a", "K", "2", "\xEF\xBB\xBF[A]\r\nk=2\r\n"},
      {"usunięcie", "[Komunikaty]\r\nKom3=1\r\nKom4=1\r\n", "Komunikaty", "kom3", nullptr,
       "[Komunikaty]\r\nKom4=1\r\n"},
      {"usunięcie ostatniej linii", "[A]\nk=1\nj=2", "A", "j", nullptr, "[A]\nk=1\n"},
      {"usunięcie brakującego", "[A]\nk=1\n", "A", "j", nullptr, "[A]\nk=1\n"},
  };
  // Ustaw rewrites only the value, keeping the padding and the changed line's own ending. A new
  // key goes after the section's last non-blank line. A new section goes after one blank line, in
  // the file's line ending, and an empty file gets "\n". Usun drops the whole line.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    PlikIni ini(p.przed);
    // This is read before the change, so it can be checked against what Usun returns.
    const bool byl = ini.Wartosc(p.sekcja, p.klucz).has_value();
    if (p.wartosc)
      ini.Ustaw(p.sekcja, p.klucz, p.wartosc);
    else
      EXPECT_EQ(ini.Usun(p.sekcja, p.klucz), byl);
    EXPECT_EQ(ini.Tekst(), p.po);
    EXPECT_EQ(ini.Wartosc(p.sekcja, p.klucz), p.wartosc ? std::optional<std::string>(p.wartosc) : std::nullopt);
  }
}

TEST(Ini, ZmianaJednejWartosciWPelnymPliku) {
  for (const std::string koniec : {"\n", "\r\n"}) {
    const std::string przed = ZLf(Ustawienia, koniec);
    std::string po = przed;
    // Kom13='2' is 9 characters long; the quotes belong to the old value, so they are replaced
    // too.
    po.replace(po.find("Kom13='2'"), 9, "Kom13=5");
    PlikIni ini(przed);
    ini.Ustaw("komunikaty", "KOM13", "5");
    EXPECT_EQ(ini.Tekst(), po);
  }
}

TEST(Ini, PlikNaDysku) {
  FolderTymczasowy folder;
  const auto plik = folder.Sciezka() / "settings.ini";

  // A missing file loads as an empty PlikIni rather than failing.
  const auto brak = PlikIni::Wczytaj(plik);
  ASSERT_TRUE(brak.has_value());
  EXPECT_EQ(brak->Tekst(), "");

  const std::string tekst = "[A]\r\nk = 1\r\n;\r\n";
  folder.Zapisz("settings.ini", tekst);
  auto ini = PlikIni::Wczytaj(plik);
  ASSERT_TRUE(ini.has_value());
  EXPECT_EQ(ini->Tekst(), tekst);
  ini->Ustaw("A", "j", "2");
  ZapiszAtomowo(plik, ini->Tekst());
  // The new key lands after the ";" line, because a comment still belongs to the section, and it
  // takes the file's CRLF.
  EXPECT_EQ(TrescPliku(plik), "[A]\r\nk = 1\r\n;\r\nj=2\r\n");

  folder.Zapisz("katalog/settings.ini", "");
  // A folder in place of the file gives no value, and writing into a missing folder throws
  // BladDanych.
  EXPECT_FALSE(PlikIni::Wczytaj(folder.Sciezka() / "katalog").has_value());
  EXPECT_THROW(ZapiszAtomowo(folder.Sciezka() / "brak" / "settings.ini", ini->Tekst()), BladDanych);
}
