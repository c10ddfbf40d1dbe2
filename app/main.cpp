// Tarsel SUDOKU: fixes the folders, loads the pictures and the player, and
// runs the main window until it closes.
#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QStandardPaths>
#include <filesystem>

#include "data/foldery.h"
#include "dialogs/rozmowa_okien.h"
#include "game/raport_bledu.h"
#include "gracz_startowy.h"
#include "ui/glowna.h"
#include "ui/lista_obrazow.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarsel SUDOKU");

  const fs::path program = QCoreApplication::applicationDirPath().toStdString();
  const fs::path lokalne = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
  const tarsel::Foldery foldery = tarsel::UstalFoldery(program, lokalne);

  tarsel::RozmowaOkien rozmowa(QString::fromStdString((program / "Dane").string()));
  tarsel::PrzygotujFolderDanych(foldery, rozmowa);

  tarsel::ZestawObrazow obrazy;
  try {
    obrazy = tarsel::ZestawObrazow::Wczytaj(program);
  } catch (const tarsel::BladObrazow& b) {
    QMessageBox::critical(nullptr, "Tarsel SUDOKU",
                          QString::fromStdString(b.what()) + "\nProszę ponownie zainstalować grę.");
    return 1;
  }

  tarsel::TGlowna glowna(foldery, rozmowa, obrazy, static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
  rozmowa.UstawRodzica(&glowna);
  rozmowa.UstawFlageOkna(&glowna.gra().stan().OknoDialogu);

  QString uzytkownik = qEnvironmentVariable("USER");
  if (uzytkownik.isEmpty()) uzytkownik = "Gracz";
  if (!tarsel::RaportBledu(rozmowa, [&] {
        tarsel::PrzygotujGracza(glowna.gra().gracze(), uzytkownik.left(30).toStdString());
        glowna.UruchomGre();
      }))
    return 1;
  glowna.show();
  return QApplication::exec();
}
