#include "sciezki.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <filesystem>

#include "okno_wyboru_katalogu.h"
#include "zip_testowy.h"

namespace fs = std::filesystem;
using namespace instalator;

TEST(Sciezki, AppendingTheNameNeverDoublesTheSeparator) {
  const struct {
    const char *folder, *nazwa, *wynik;
  } przypadki[] = {
      {"/home/jan/Gry", "Kalmeria", "/home/jan/Gry/Kalmeria"},
      {"/home/jan/Gry/", "Kalmeria", "/home/jan/Gry/Kalmeria"},
      {"/", "Kalmeria", "/Kalmeria"},
      {"//srv//gry", "Kalmeria", "/srv/gry/Kalmeria"},
      {"/opt", "", "/opt/"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(DoloczNazwe(p.folder, p.nazwa), p.wynik) << p.folder;
}

TEST(Sciezki, TheTreeOpensAtTheNearestExistingFolderAbove) {
  QTemporaryDir tmp;
  fs::create_directories(tmp.path().toStdString() + "/a/b");
  EXPECT_EQ(NajblizszyIstniejacy(tmp.path() + "/a/b/c/d"), tmp.path() + "/a/b");
  // The last component goes even when it exists.
  EXPECT_EQ(NajblizszyIstniejacy(tmp.path() + "/a/b"), tmp.path() + "/a");
  EXPECT_EQ(NajblizszyIstniejacy(tmp.path() + "/a/b/"), tmp.path() + "/a");
  EXPECT_EQ(NajblizszyIstniejacy("/nie-ma/takiego"), "/");
  EXPECT_EQ(NajblizszyIstniejacy("wzgledna"), "");
}

TEST(Sciezki, ALongPathLosesItsMiddleFoldersFirst) {
  const QFontMetrics fm(QApplication::font());
  const QString p = "/home/jan/.local/opt/Kalmeria/Tarsel SUDOKU/";
  EXPECT_EQ(SkrocSciezke(p, 10000, fm), "/home/jan/.local/opt/Kalmeria/Tarsel SUDOKU");
  const QString s = SkrocSciezke(p, fm.horizontalAdvance("/home/.../Kalmeria/Tarsel SUDOKU"), fm);
  EXPECT_EQ(s, "/home/.../Kalmeria/Tarsel SUDOKU");
  EXPECT_EQ(SkrocSciezke(p, fm.horizontalAdvance(".../Tarsel SUDOKU"), fm), ".../Tarsel SUDOKU");
  EXPECT_LE(fm.horizontalAdvance(SkrocSciezke(p, 40, fm)), 40);
}

TEST(WyborKatalogu, APickedFolderGetsTheNameAndAnExistingOneIsAskedAbout) {
  QTemporaryDir tmp;
  WyborFolderu w;
  w.dolacz = "Kalmeria";
  OknaTestowe pytania;
  TfrmWyborKatalogu okno(tmp.path() + "/nowy/Kalmeria", w, pytania);
  EXPECT_EQ(okno.size(), QSize(464, 317));
  EXPECT_EQ(okno.windowTitle(), "Wybierz folder docelowy");
  okno.WybranoWDrzewie("/");
  EXPECT_EQ(okno.Folder(), "/Kalmeria");
  okno.WybranoWDrzewie(tmp.path());
  EXPECT_EQ(okno.Folder(), tmp.path() + "/Kalmeria");

  // A folder that does not exist is taken without a question.
  okno.Ok();
  EXPECT_TRUE(pytania.pokazane.empty());
  EXPECT_EQ(okno.result(), QDialog::Accepted);

  // An existing one: the warning with the folder in it; "Anuluj" keeps the
  // chooser open, "OK" takes the folder.
  fs::create_directories(tmp.path().toStdString() + "/Kalmeria");
  okno.setResult(0);
  okno.Ok();
  ASSERT_EQ(pytania.pokazane.size(), 1u);
  EXPECT_EQ(pytania.pokazane[0].tekst, "Folder " + tmp.path() + "/Kalmeria już istnieje,\r\nczy mimo to instalować do wskazanego folderu?");
  EXPECT_EQ(pytania.pokazane[0].ikona, 1);
  EXPECT_EQ(pytania.pokazane[0].przyciski, (QStringList{"OK", "Anuluj"}));
  EXPECT_EQ(okno.result(), 0);
  pytania.odpowiedz = 1;
  okno.Ok();
  EXPECT_EQ(okno.result(), QDialog::Accepted);
}

TEST(Sciezki, ATypedFolderBecomesAbsolute) {
  const struct {
    const char* tekst;
    const char* wynik;
  } przypadki[] = {
      {"~", "/home/ala"},
      {"~/Gry/Kalmeria", "/home/ala/Gry/Kalmeria"},
      {"  ~/Gry//Kalmeria/ ", "/home/ala/Gry/Kalmeria"},
      {"Gry/Kalmeria", "/home/ala/Gry/Kalmeria"},
      {"./Gry/../Kalmeria", "/home/ala/Kalmeria"},
      {"/opt/Kalmeria", "/opt/Kalmeria"},
      {"/opt/./x/../Kalmeria", "/opt/Kalmeria"},
      {"~ola/Gry", ""},
      {"", ""},
      {"   ", ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(SciezkaBezwzgledna(p.tekst, "/home/ala"), p.wynik) << p.tekst;
  EXPECT_EQ(SciezkaBezwzgledna("Gry", "wzgledny"), "") << "a home that is not absolute";
}

// What the chooser gives back is absolute; what cannot be made so is refused
// with a message and the chooser stays open.
TEST(WyborKatalogu, ATildeOrRelativeFolderIsMadeAbsoluteAndAnUnusableOneRefused) {
  QTemporaryDir tmp;
  WyborFolderu w;
  OknaTestowe pytania;
  TfrmWyborKatalogu okno(tmp.path(), w, pytania);
  QLineEdit* pole = okno.findChild<QLineEdit*>();
  ASSERT_NE(pole, nullptr);
  pole->setText("~/Gry-testowe-nieistniejace/Kalmeria");
  okno.Ok();
  EXPECT_EQ(okno.result(), QDialog::Accepted);
  EXPECT_EQ(okno.Folder(), QDir::homePath() + "/Gry-testowe-nieistniejace/Kalmeria");

  okno.setResult(0);
  pole->setText("~kto-inny/Gry");
  okno.Ok();
  EXPECT_EQ(okno.result(), 0);
  ASSERT_EQ(pytania.pokazane.size(), 1u);
  EXPECT_EQ(pytania.pokazane[0].ikona, 2);
  EXPECT_TRUE(pytania.pokazane[0].tekst.contains("pełną ścieżkę")) << pytania.pokazane[0].tekst.toStdString();
}

namespace {

// Waits (the tree reads folders on a thread of its own) until warunek holds.
template <typename W>
bool Poczekaj(W warunek) {
  for (int i = 0; i < 500 && !warunek(); ++i) QTest::qWait(20);
  return warunek();
}

}  // namespace

// The tree opens scrolled to the folder it starts at, far down a long list;
// a folder inside a hidden one (as ~/.local/opt) shows hidden folders at
// once, and the option hides them again.
TEST(WyborKatalogu, TheTreeScrollsToTheFolderAndShowsHiddenOnesWhenItLiesInOne) {
  QTemporaryDir tmp;
  const fs::path k = tmp.path().toStdString();
  for (int i = 0; i < 120; ++i) fs::create_directories(k / ("f" + std::to_string(100 + i)));
  fs::create_directories(k / "f210/.ukryty");
  fs::create_directories(k / "f210/.inny");
  const QString ukryty = tmp.path() + "/f210/.ukryty";
  const struct {
    QString folder, poczatek;
    bool ukryte;
  } przypadki[] = {{ukryty + "/Kalmeria", ukryty, true}, {tmp.path() + "/f200/Kalmeria", tmp.path() + "/f200", false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.folder.toStdString());
    OknaTestowe pytania;
    TfrmWyborKatalogu okno(p.folder, WyborFolderu{}, pytania);
    okno.show();
    auto* drzewo = okno.findChild<QTreeView*>("ShellTreeView1");
    auto* model = qobject_cast<QFileSystemModel*>(drzewo->model());
    auto* ukryte = okno.findChild<QCheckBox*>("cbUkryte");
    ASSERT_TRUE(drzewo && model && ukryte);
    EXPECT_EQ(ukryte->text(), "Pokaż ukryte foldery");
    EXPECT_EQ(ukryte->isChecked(), p.ukryte);
    // Once the long list above it is read, the folder is still in view.
    const QModelIndex lista = model->index(tmp.path());
    ASSERT_TRUE(Poczekaj([&] { return model->rowCount(lista) == 120; }));
    QTest::qWait(100);
    EXPECT_TRUE(Poczekaj([&] {
      const QModelIndex i = drzewo->currentIndex();
      return model->filePath(i) == p.poczatek && drzewo->viewport()->rect().contains(drzewo->visualRect(i));
    })) << model->filePath(drzewo->currentIndex()).toStdString();
  }

  // Another hidden folder beside the one the tree opened at (which stays).
  OknaTestowe pytania;
  TfrmWyborKatalogu okno(ukryty + "/Kalmeria", WyborFolderu{}, pytania);
  okno.show();
  auto* model = qobject_cast<QFileSystemModel*>(okno.findChild<QTreeView*>("ShellTreeView1")->model());
  const QModelIndex f210 = model->index(tmp.path() + "/f210");
  const auto widacInny = [&] {
    for (int i = 0; i < model->rowCount(f210); ++i)
      if (model->fileName(model->index(i, 0, f210)) == ".inny") return true;
    return false;
  };
  EXPECT_TRUE(Poczekaj(widacInny));
  okno.findChild<QCheckBox*>("cbUkryte")->click();
  EXPECT_TRUE(Poczekaj([&] { return !widacInny(); }));
  okno.findChild<QCheckBox*>("cbUkryte")->click();
  EXPECT_TRUE(Poczekaj(widacInny));
}
