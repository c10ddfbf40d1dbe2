// The game's update, run as a process of its own so that a test can kill it
// at a named step: with TARSEL_ZABIJ_PO=<step> in its environment it raises
// SIGKILL on itself right after that step.
//   aktualizacja_do_zabicia aktualizuj ADRES FOLDER KLUCZ
//       answers yes to the offer of the service at ADRES and updates the
//       program "tarsel-sudoku" in FOLDER (KLUCZ: the public key, base64);
//       the new version's start is never confirmed
//   aktualizacja_do_zabicia napraw FOLDER
//       what a start does first: finishes or undoes an update cut short
// Each message the player would see is printed on a line of its own.
#include <signal.h>

#include <QApplication>
#include <QNetworkAccessManager>
#include <QUrl>
#include <cstdio>
#include <string>

#include "data/adres_serwisu.h"
#include "online/aktualizacja.h"
#include "online/naprawa_aktualizacji.h"
#include "online/zapytanie.h"

namespace {

struct RozmowaZgody : tarsel::Rozmowa {
  void PokazKomunikat(const std::string& tekst, int) override {
    std::printf("%s\n", tekst.c_str());
    std::fflush(stdout);
  }
  bool Pytanie(const std::string&) override { return true; }
};

struct UruchamianieBezStartu : tarsel::Uruchamianie {
  bool Uruchom(const std::filesystem::path&) override { return true; }
  bool Przejmij() override { return true; }
};

bool ZabijPo(std::string_view krok) {
  static const QByteArray cel = qgetenv("TARSEL_ZABIJ_PO");
  if (krok == cel.toStdString()) raise(SIGKILL);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList a = QCoreApplication::arguments();
  if (a.size() == 5 && a[1] == "aktualizuj") {
    const std::filesystem::path folder = a[3].toStdString();
    QNetworkAccessManager siec;
    tarsel::Zapytanie zapytanie(siec, QUrl(QString::fromStdString(
                                          tarsel::AdresZapytaniaAktualizacji(a[2].toStdString(), "1.0.3.0"))));
    RozmowaZgody rozmowa;
    UruchamianieBezStartu uruchamianie;
    const auto wynik = tarsel::SprawdzAktualizacje(
        zapytanie.Czekaj(), {siec,
                             {folder, folder / "tarsel-sudoku", QByteArray::fromBase64(a[4].toLatin1())},
                             "1.0.3.0",
                             true,
                             rozmowa,
                             uruchamianie,
                             QString(),
                             QDate(2026, 1, 1),
                             std::chrono::milliseconds(2000),
                             ZabijPo});
    return wynik == tarsel::PoAktualizacji::Dalej ? 0 : 3;
  }
  if (a.size() == 3 && a[1] == "napraw") {
    RozmowaZgody rozmowa;
    const std::filesystem::path folder = a[2].toStdString();
    const auto wynik = tarsel::NaprawAktualizacje(folder, "tarsel-sudoku", ZabijPo);
    tarsel::ZakonczAktualizacje(wynik, folder, "tarsel-sudoku", rozmowa);
    return 0;
  }
  std::fprintf(stderr, "usage: %s aktualizuj ADRES FOLDER KLUCZ | napraw FOLDER\n", argv[0]);
  return 2;
}
