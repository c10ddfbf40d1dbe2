#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "data/blokada.h"
#include "folder_tymczasowy.h"

using namespace tarsel;

TEST(BlokadaFolderu, DrugaKopiaNieDostajeFolderu) {
  FolderTymczasowy folder;
  auto pierwsza = std::make_unique<BlokadaFolderu>(folder.Sciezka());
  ASSERT_TRUE(pierwsza->Zajmij());
  EXPECT_TRUE(pierwsza->Zajmij()) << "taking it again is no conflict";
  BlokadaFolderu druga(folder.Sciezka());
  EXPECT_FALSE(druga.Zajmij());
  pierwsza.reset();  // the first copy ends
  EXPECT_TRUE(druga.Zajmij());
}

// A copy that was killed leaves its lock file behind; the next start takes it.
TEST(BlokadaFolderu, BlokadaZabitejKopiiNieBlokuje) {
  FolderTymczasowy folder;
  const pid_t dziecko = fork();
  ASSERT_NE(dziecko, -1);
  if (dziecko == 0) {
    BlokadaFolderu blokada(folder.Sciezka());
    if (!blokada.Zajmij()) _exit(1);
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(dziecko, &status, 0), dziecko);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not take the lock";
  ASSERT_TRUE(std::filesystem::exists(folder.Sciezka() / BlokadaFolderu::NazwaPliku));
  BlokadaFolderu nastepna(folder.Sciezka());
  EXPECT_TRUE(nastepna.Zajmij());
  BlokadaFolderu trzecia(folder.Sciezka());
  EXPECT_FALSE(trzecia.Zajmij()) << "the lock taken over holds";
}

TEST(BlokadaFolderu, FolderBezMiejscaNaBlokadeNieJestOdmawiany) {
  FolderTymczasowy folder;
  BlokadaFolderu blokada(folder.Sciezka() / "nie ma takiego folderu");
  EXPECT_TRUE(blokada.Zajmij());
}

// Before the game starts its new version it lets the folder go, so the new
// copy finds it free while the old one is still ending.
TEST(BlokadaFolderu, ZwolnionaWczesniejDlaNowejKopii) {
  FolderTymczasowy folder;
  BlokadaFolderu stara(folder.Sciezka());
  ASSERT_TRUE(stara.Zajmij());
  stara.Zwolnij();
  BlokadaFolderu nowa(folder.Sciezka());
  EXPECT_TRUE(nowa.Zajmij());
  stara.Zwolnij();  // nothing held: nothing happens
  BlokadaFolderu trzecia(folder.Sciezka());
  EXPECT_FALSE(trzecia.Zajmij()) << "the new copy's lock holds";
}
