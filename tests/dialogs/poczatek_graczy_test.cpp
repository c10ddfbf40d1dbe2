// The players at start-up: the dialog only when there is not exactly one.
#include <gtest/gtest.h>

#include <optional>

#include "dialogs/poczatek_graczy.h"
#include "folder_graczy.h"

using namespace tarsel;

namespace {

struct Przypadek {
  const char* opis;
  std::optional<std::string> plik;  // the player file; none: no file
  std::optional<WynikGraczy> odpowiedz;  // what the dialog answers; none: it must not run
  std::optional<bool> brakGraczy;        // what the dialog is told
  bool grac;
  int aktywny;
};

}  // namespace

TEST(PoczatkowaIloscGraczy, DialogTylkoGdyNieJedenGracz) {
  const Przypadek przypadki[] = {
      {"no file, a player added", std::nullopt, WynikGraczy::Wybrano, true, true, -1},
      {"no file, leaving", std::nullopt, WynikGraczy::WyjdzZGry, true, false, -1},
      {"one player, active", PlikGraczyXml(3, 3, {{3, "Ala"}}), std::nullopt, std::nullopt, true, 3},
      {"one player, none active", PlikGraczyXml(0, 3, {{3, "Ala"}}), std::nullopt, std::nullopt, true, 3},
      {"one player, a stale active number", PlikGraczyXml(7, 7, {{3, "Ala"}}), std::nullopt, std::nullopt, true, 3},
      {"two players", PlikGraczyXml(4, 4, {{3, "Ala"}, {4, "Ola"}}), WynikGraczy::Zamknieto, false, true, 4},
  };
  for (const Przypadek& p : przypadki) {
    FolderGraczy f;
    if (p.plik) f.Zapisz(*p.plik);
    std::optional<bool> powiedziano;
    const bool grac = PoczatkowaIloscGraczy(f.plik, [&](bool brak) {
      powiedziano = brak;
      return p.odpowiedz.value_or(WynikGraczy::Wybrano);
    });
    EXPECT_EQ(grac, p.grac) << p.opis;
    EXPECT_EQ(powiedziano, p.brakGraczy) << p.opis;
    if (p.aktywny >= 0) {
      EXPECT_EQ(f.plik.IDGracza(), p.aktywny) << p.opis;
    }
    EXPECT_FALSE(f.Plik() == "<no file>") << p.opis;  // a missing file was created
  }
}
