// The installer of Tarsel SUDOKU: one copy per installer folder, the
// pictures and texts from beside it, the wizard.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QScreen>

#include "foldery_pulpitu.h"
#include "ikony_komunikatu.h"
#include "jedna_kopia.h"
#include "kompozytor.h"
#include "okna_systemowe.h"
#include "okno_instalatora.h"
#include "polozenie_okna.h"
#include "pomiar_startu.h"
#include "powloka.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(instalator::TytulAplikacji);
  const QString folder = QCoreApplication::applicationDirPath();
  instalator::JednaKopia kopia(folder, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
  if (!kopia.Zajmij()) return 0;

  const std::filesystem::path zrodlo = folder.toStdString();
  instalator::OknaSystemowe okna(instalator::IkonyKomunikatu::Wczytaj(zrodlo / "Resource"));
  QStringList brakujace;
  instalator::UstawieniaInstalatora u{zrodlo, instalator::FolderySystemowe(),
                                      instalator::ZasobyInstalatora::Wczytaj(zrodlo / "Resource", &brakujace),
                                      instalator::PrzerwyPostepu{}, instalator::JestKompozytor()};
  if (!brakujace.isEmpty()) {
    okna.Informacja(3, QStringLiteral("Brak plików instalatora w folderze Resource:\n%1\n\nProszę skopiować cały nośnik.")
                           .arg(brakujace.join(", ")));
    return 1;
  }
  instalator::PowlokaSystemowa powloka;
  instalator::TfrmInstalator kreator(std::move(u), okna, powloka);
  okna.UstawRodzica(&kreator);
  if (const QScreen* ekran = QGuiApplication::primaryScreen())
    kreator.move(ekran->geometry().topLeft() + instalator::PolozenieOkna(ekran->geometry().size(), kreator.size()));
  instalator::PomiarStartu pomiar(kreator);
  kreator.show();
  return QApplication::exec();
}
