// A new user: the first start asks for a name, the game is played with that
// player, closing saves, and the next start is back as that player with the
// same preferences and without the dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "dialogs/lista_graczy.h"
#include "dialog_testowy.h"
#include "dialogs/poczatek_graczy.h"
#include "folder_tymczasowy.h"
#include "game/gra.h"
#include "plansze_gry.h"
#include "rozmowa_nagrywajaca.h"

using namespace tarsel;

namespace {

// A clock fixed at 0, shared by both starts.
struct ZegarStaly : Zegar {
  std::int64_t Teraz() const override { return 0; }
};

}  // namespace

// Two games are built in turn over the same folders, conversation, clock and seeded generator.
TEST(PierwszyStart, ImieGraIPowrotJakoTenSamGracz) {
  FolderTymczasowy folder;
  testy::KopiujPlansze(folder.Sciezka());
  const Foldery foldery = UstalFoldery(folder.Sciezka() / "program", folder.Sciezka() / "dane");
  std::filesystem::create_directories(foldery.Danych);
  RozmowaNagrywajaca rozmowa;
  ZegarStaly zegar;
  GeneratorZZiarnem los{1};

  {
    // This first game is destroyed at the end of its block, before the second start reads the
    // files.
    auto gra = std::make_unique<Gra>(foldery, rozmowa, zegar, los);
    bool zapytano = false;
    // With no player file, the dialog is told there are no players. It adds the name through the
    // real player list.
    DialogTestowy dialog{[&](bool brakGraczy) {
      zapytano = true;
      EXPECT_TRUE(brakGraczy);
      ListaGraczy dialog(gra->gracze(), rozmowa, brakGraczy);
      dialog.Otworz();
      dialog.UstawNazwe("Łucja");
      dialog.Zatwierdz();
      EXPECT_TRUE(dialog.Zamknij());
      return dialog.Wynik();
    }};
    ASSERT_TRUE(PoczatkowaIloscGraczy(gra->gracze(), rozmowa, dialog));
    EXPECT_TRUE(zapytano);
    gra->UruchomGre();
    gra->WybierzRodzaj(9);
    gra->Gracz().pokaz_podpowiedzi = true;
    gra->Gracz().rodz_znakow = 2;
    ASSERT_TRUE(gra->OtworzNowaGre(1));
    bool zamknieta = false;
    // The callback runs only when Dorecz delivers it, so the check after Dorecz shows that closing
    // finished.
    gra->ZamknijGre([&zamknieta] { zamknieta = true; });
    gra->Dorecz();
    EXPECT_TRUE(zamknieta);
  }

  auto gra = std::make_unique<Gra>(foldery, rozmowa, zegar, los);
  // With exactly one saved player, the start-up must not open the dialog at all.
  DialogTestowy dialog{[&](bool) {
    ADD_FAILURE() << "one player: no dialog";
    return WynikGraczy::WyjdzZGry;
  }};
  ASSERT_TRUE(PoczatkowaIloscGraczy(gra->gracze(), rozmowa, dialog));
  EXPECT_EQ(gra->Gracz().nazwa, "Łucja");
  gra->UruchomGre();
  // The kind and board chosen in the first run come back.
  EXPECT_EQ(gra->stan().Rodzaj, 9);
  EXPECT_EQ(gra->stan().IDGry, 1);
  EXPECT_TRUE(gra->Gracz().pokaz_podpowiedzi);
  EXPECT_EQ(gra->Gracz().rodz_znakow, 2);
  // Neither start asked any question.
  EXPECT_TRUE(rozmowa.pytania.empty());
}
