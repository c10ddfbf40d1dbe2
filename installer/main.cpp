// The installer of Tarsel SUDOKU: one copy per installer folder, the
// pictures and texts from beside it, the wizard fitted to the screen. Copied
// into the game folder and started with --odinstaluj, it removes the game.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>

#include "foldery_pulpitu.h"
#include "ikony_komunikatu.h"
#include "instalacja.h"
#include "jedna_kopia.h"
#include "kompozytor.h"
#include "odinstalowanie.h"
#include "okna_systemowe.h"
#include "okno_instalatora.h"
#include "polozenie_okna.h"
#include "pomiar_startu.h"
#include "powloka.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(instalator::TytulAplikacji);
  const QString folder = QCoreApplication::applicationDirPath();
  const std::filesystem::path zrodlo = folder.toStdString();
  instalator::OknaSystemowe okna(instalator::IkonyKomunikatu::Wczytaj(zrodlo / "Resource"));
  if (QCoreApplication::arguments().contains(instalator::ArgumentOdinstalowania))
    return instalator::Odinstaluj(zrodlo / instalator::SkryptOdinstalowania, okna);

  instalator::JednaKopia kopia(folder, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
  if (!kopia.Zajmij()) return 0;
  QStringList brakujace;
  instalator::UstawieniaInstalatora u{zrodlo, instalator::FolderySystemowe(),
                                      instalator::ZasobyInstalatora::Wczytaj(zrodlo / "Resource", &brakujace),
                                      instalator::PrzerwyPostepu{}, instalator::JestKompozytor()};
  if (!brakujace.isEmpty()) {
    okna.Informacja(3, QStringLiteral("Brak plików instalatora w folderze Resource:\n%1\n\nProszę skopiować cały nośnik.")
                           .arg(brakujace.join(", ")));
    return 1;
  }
  instalator::UkladOkna uklad{1, QRect(QPoint(0, 0), instalator::RozmiarOkna)};
  if (const QScreen* ekran = QGuiApplication::primaryScreen())
    uklad = instalator::UlozOkno(ekran->availableGeometry(), instalator::RozmiarOkna);
  u.skala = uklad.skala;
  instalator::PowlokaSystemowa powloka;
  instalator::TfrmInstalator kreator(std::move(u), okna, powloka);
  okna.UstawRodzica(&kreator);
  kreator.move(uklad.okno.topLeft());
  instalator::PomiarStartu pomiar(kreator);
  kreator.show();
  return QApplication::exec();
}
