// A second copy calls the copy running on the same data folder, which comes
// to the front; other folders and a copy no longer running take no call.
#include "app/przywolanie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <future>

#include "folder_tymczasowy.h"

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

// The call made as a second copy makes it, from another thread (it waits for
// the answer), while this one runs the event loop of the running copy.
bool Przywolaj(const fs::path& folder, int limitMs = 2000) {
  auto wynik = std::async(std::launch::async, [&] { return PrzywolajUruchomiona(folder, limitMs); });
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return wynik.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
  return wynik.get();
}

// A running copy on a folder, counting the calls it took.
struct Uruchomiona {
  explicit Uruchomiona(const fs::path& folder) : nasluch(folder) {
    nasluch.przywolano = [this] { ++wezwania; };
  }
  NasluchPrzywolania nasluch;
  int wezwania = 0;
};

}  // namespace

TEST(Przywolanie, NazwaTaSamaDlaTegoSamegoFolderu) {
  FolderTymczasowy a, b;
  const auto nazwa = [](const fs::path& p) { return NazwaPrzywolania(p).toStdString(); };
  const std::string n = nazwa(a.Sciezka());
  EXPECT_TRUE(n.starts_with("tarsel-sudoku-")) << n;
  EXPECT_EQ(nazwa(a.Sciezka() / "."), n);
  EXPECT_EQ(nazwa(a.Sciezka() / ""), n);  // ending with a separator
  EXPECT_EQ(nazwa(a.Sciezka() / "x" / ".."), n);
  EXPECT_NE(nazwa(b.Sciezka()), n);
  EXPECT_NE(nazwa(a.Sciezka() / "Tarsel SUDOKU"), n);
}

// The call is answered after the running copy acted on it: the second
// copy's box comes after the window was brought up.
TEST(Przywolanie, DrugaKopiaWolaPierwszaTegoSamegoFolderu) {
  FolderTymczasowy a, b;
  Uruchomiona pierwsza(a.Sciezka());
  ASSERT_TRUE(pierwsza.nasluch.Slucha());
  EXPECT_TRUE(Przywolaj(a.Sciezka()));
  EXPECT_EQ(pierwsza.wezwania, 1);
  EXPECT_TRUE(Przywolaj(a.Sciezka()));
  EXPECT_EQ(pierwsza.wezwania, 2);

  EXPECT_FALSE(Przywolaj(b.Sciezka(), 200));
  EXPECT_EQ(pierwsza.wezwania, 2);
}

// A copy that was killed leaves its socket behind: nobody answers it, and
// the next copy to run on the folder listens in its place.
TEST(Przywolanie, GniazdoZabitejKopiiNieBlokuje) {
  FolderTymczasowy a;
  QString plik;
  {
    // What a killed copy leaves: a file in the socket's place.
    QLocalServer serwer;
    ASSERT_TRUE(serwer.listen(NazwaPrzywolania(a.Sciezka())));
    plik = serwer.fullServerName();
  }
  QFile zostawiony(plik);
  ASSERT_TRUE(zostawiony.open(QIODevice::WriteOnly));
  zostawiony.close();
  EXPECT_FALSE(Przywolaj(a.Sciezka(), 200));

  Uruchomiona nastepna(a.Sciezka());
  ASSERT_TRUE(nastepna.nasluch.Slucha());
  EXPECT_TRUE(Przywolaj(a.Sciezka()));
  EXPECT_EQ(nastepna.wezwania, 1);
}

TEST(Przywolanie, NaWierzchPrzywracaOknoIPodnosiDialog) {
  QWidget glowna;
  glowna.show();
  glowna.setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(glowna.isMinimized());
  NaWierzch(glowna);
  EXPECT_FALSE(glowna.isMinimized());
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &glowna; }));

  // A dialog open over the window is the one brought up, from behind
  // another program's window.
  QDialog dialog(&glowna);
  dialog.setWindowModality(Qt::WindowModal);
  dialog.show();
  QWidget inne;
  inne.show();
  inne.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &inne; }));
  NaWierzch(glowna);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
}

// Before the window is shown nothing is brought up.
TEST(Przywolanie, NaWierzchNicPrzedPokazaniem) {
  QWidget glowna;
  NaWierzch(glowna);
  EXPECT_FALSE(glowna.isVisible());
}
