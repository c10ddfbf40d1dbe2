// Qt's own dialogs and menus in Polish once the game has loaded the
// translations it carries (or, without them, those of the Qt installation).
#include "ui/tlumaczenia_qt.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>
#include <filesystem>
#include <memory>

#include "folder_tymczasowy.h"

namespace tarsel {
namespace {

namespace fs = std::filesystem;

QString BezSkrotu(QString t) { return t.remove('&'); }

// What the player reads of Qt's own: the print dialog's buttons and its
// printer list's PDF entry, the context menu of a text field.
QStringList TekstyQt() {
  QStringList t;
  QPrinter drukarka;
  QPrintDialog d(&drukarka);
  d.show();  // fills the printer list
  t << BezSkrotu(d.windowTitle());
  for (const QPushButton* b : d.findChildren<QPushButton*>())
    if (b->isVisibleTo(&d)) t << BezSkrotu(b->text());
  if (const auto* drukarki = d.findChild<QComboBox*>("printers"))
    for (int i = 0; i < drukarki->count(); ++i) t << drukarki->itemText(i);
  QLineEdit pole;
  const std::unique_ptr<QMenu> menu(pole.createStandardContextMenu());
  for (const QAction* a : menu->actions())
    if (!a->isSeparator()) t << BezSkrotu(a->text()).section('\t', 0, 0);
  return t;
}

class TlumaczeniaQt : public ::testing::Test {
 protected:
  void TearDown() override {
    if (tlumaczenia) {
      QCoreApplication::removeTranslator(tlumaczenia);
      delete tlumaczenia;
    }
  }
  FolderTymczasowy program;
  QTranslator* tlumaczenia = nullptr;
};

TEST_F(TlumaczeniaQt, ZFolderuProgramuPoPolsku) {
  const QStringList angielskie = TekstyQt();
  for (const char* t : {"Print", "Cancel", "Print to File (PDF)", "Undo", "Paste", "Select All"})
    EXPECT_TRUE(angielskie.contains(t)) << t << " not in " << angielskie.join(" | ").toStdString();

  // As the build lays the program folder out.
  const fs::path zBudowy = fs::path(TARSEL_GAME_DIR) / FolderTlumaczen / PlikTlumaczenQt;
  ASSERT_TRUE(fs::exists(zBudowy));
  fs::create_directories(program.Sciezka() / FolderTlumaczen);
  fs::copy_file(zBudowy, program.Sciezka() / FolderTlumaczen / PlikTlumaczenQt);
  tlumaczenia = WczytajTlumaczeniaQt(program.Sciezka());
  ASSERT_NE(tlumaczenia, nullptr);
  EXPECT_EQ(fs::path(tlumaczenia->filePath().toStdString()).parent_path(), program.Sciezka() / FolderTlumaczen);

  const QStringList polskie = TekstyQt();
  for (const char* t : {"Drukowanie", "Wydrukuj", "Anuluj", "Drukuj do pliku (PDF)", "Cofnij", "Wklej",
                        "Zaznacz wszystko"})
    EXPECT_TRUE(polskie.contains(QString::fromUtf8(t))) << t << " not in " << polskie.join(" | ").toStdString();
  for (const char* t : {"Print", "Cancel", "Print to File (PDF)", "Undo", "Paste", "Select All"})
    EXPECT_FALSE(polskie.contains(t)) << t;
}

TEST_F(TlumaczeniaQt, BezWlasnychZInstalacjiQt) {
  tlumaczenia = WczytajTlumaczeniaQt(program.Sciezka());
  ASSERT_NE(tlumaczenia, nullptr);
  EXPECT_EQ(fs::path(tlumaczenia->filePath().toStdString()).parent_path(),
            fs::path(QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()));
  EXPECT_TRUE(TekstyQt().contains("Anuluj"));
}

}  // namespace
}  // namespace tarsel
