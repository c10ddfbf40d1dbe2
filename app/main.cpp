// Tarsel SUDOKU: the start-up order. Folders and the old player file, the
// data folder's lock (a second copy calls the running one to the front), an
// update cut short finished or undone, the fonts, the pictures (decoded in
// the background), the online queries, the main window, the news answer, the
// update's confirmation and the update check, the splash, the players (with
// their dialog unless exactly one exists), the start of play, the message
// loop.
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QStandardPaths>
#include <filesystem>
#include <memory>

#include "app/pamiec_sterty.h"
#include "app/przywolanie.h"
#include "data/adres_serwisu.h"
#include "data/blokada.h"
#include "data/foldery.h"
#include "data/ustawienia.h"
#include "dialogs/drukuj_opcje.h"
#include "printing/drukuj_plansze.h"
#include "dialogs/gracze.h"
#include "dialogs/okienko_graczy.h"
#include "dialogs/okno_opcji.h"
#include "dialogs/pomoc.h"
#include "dialogs/powitanie.h"
#include "dialogs/rozmowa_okien.h"
#include "dialogs/zapisane.h"
#include "game/raport_bledu.h"
#include "game/teksty.h"
#include "dialogs/poczatek_graczy.h"
#include "online/aktualizacja.h"
#include "online/naprawa_aktualizacji.h"
#include "online/odpowiedz_wiadomosci.h"
#include "online/okno_wiadomosci.h"
#include "online/wydanie.h"
#include "online/zapytania_startu.h"
#include "pomiar_startu.h"
#include "rozmowa_systemowa.h"
#include "tozsamosc.h"
#include "uruchamianie_programu.h"
#include "ui/czcionki_programu.h"
#include "ui/glowna.h"
#include "ui/lista_obrazow.h"
#include "ui/tlumaczenia_qt.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  tarsel::OddawajDuzeBloki();
  QApplication app(argc, argv);
  tarsel::UstawTozsamosc();

  const fs::path program = QCoreApplication::applicationDirPath().toStdString();
  const fs::path sciezkaProgramu = QCoreApplication::applicationFilePath().toStdString();
  const fs::path lokalne = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
  const tarsel::Foldery foldery = tarsel::UstalFoldery(program, lokalne);
  const QString dane = QString::fromStdString((program / "Dane").string());
  tarsel::BlokadaFolderu blokada(foldery.Danych);
  {
    tarsel::RozmowaSystemowa systemowa;
    tarsel::PrzygotujFolderDanych(foldery, systemowa);
  }
  const bool jedynaKopia = blokada.Zajmij();
  // An update cut short is finished or undone before anything else reads
  // the program folder.
  const tarsel::PoprzedniaAktualizacja poprzednia =
      jedynaKopia ? tarsel::NaprawAktualizacje(program, sciezkaProgramu.filename().string())
                  : tarsel::PoprzedniaAktualizacja::Brak;
  if (poprzednia == tarsel::PoprzedniaAktualizacja::UruchomPoprzednia) {
    tarsel::UruchamianieProgramu(blokada).Uruchom(sciezkaProgramu);
    return 0;
  }
  tarsel::WczytajCzcionkiProgramu(program / "Czcionki");
  tarsel::WczytajTlumaczeniaQt(program);
  if (poprzednia == tarsel::PoprzedniaAktualizacja::NieWycofana) {
    tarsel::RozmowaOkien wiadomosc(dane);
    tarsel::ZakonczAktualizacje(poprzednia, program, sciezkaProgramu.filename().string(), wiadomosc);
    return 1;
  }
  // A copy already playing on the folder is brought to the front; this one
  // says so in the game's own box and ends.
  if (!jedynaKopia) {
    tarsel::PrzywolajUruchomiona(foldery.Danych);
    tarsel::RozmowaOkien(dane).PokazKomunikat(std::string(tarsel::teksty::GraJuzUruchomiona), tarsel::ZnakBrak);
    return 0;
  }
  tarsel::NasluchPrzywolania nasluch(foldery.Danych);
  // The pictures: every list's file is checked now, the sheets are decoded
  // in the background while start-up goes on, the selection screen's first.
  tarsel::ZestawObrazow obrazy;
  try {
    using tarsel::Lista;
    obrazy = tarsel::ZestawObrazow::Otworz(program, {Lista::Drewno_menu, Lista::DrewnoWyborGry, Lista::Drewno_dodatki});
  } catch (const tarsel::BladObrazow& b) {
    QMessageBox::critical(nullptr, "Tarsel SUDOKU",
                          QString::fromStdString(std::string(b.what()) + "\n" +
                                                 std::string(tarsel::teksty::PonownieZainstaluj)));
    return 1;
  }

  // The news and update queries go out together: a service that does not
  // answer costs the start-up one time limit, not two. A packaged game asks
  // no update: the distribution brings its new versions.
  QNetworkProxyFactory::setUseSystemConfiguration(true);
  QNetworkAccessManager siec;
  const std::string serwis = tarsel::WczytajAdresSerwisu(foldery.Danych);
  tarsel::ZapytaniaStartu zapytania(siec, serwis, tarsel::WersjaProgramu(), tarsel::AktualizujeSieSama());

  tarsel::RozmowaOkien rozmowa(dane);
  tarsel::TGlowna glowna(foldery, rozmowa, obrazy, static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
  nasluch.przywolano = [&glowna] { tarsel::NaWierzch(glowna); };
  tarsel::Gra& gra = glowna.gra();
  rozmowa.UstawRodzica(&glowna);
  rozmowa.UstawFlageOkna(&gra.stan().OknoDialogu);

  // The news answer, waited for only now: the window was made meanwhile.
  const tarsel::StanWiadomosci wiadomosci = tarsel::SprawdzWiadomosci(zapytania.wiadomosci.Czekaj(), foldery.Danych);
  gra.stan().FlagaAktualizacji = tarsel::WczytajAktuInfo(foldery.Danych);
  // A new version's first start is confirmed now that the game is up, and
  // the player told what became of an update. Then the update check (none
  // in a packaged build); with a new version in place the game ends and the
  // new one starts. Its question and messages have no owner.
  {
    tarsel::RozmowaOkien bezWlasciciela(dane);
    tarsel::ZakonczAktualizacje(poprzednia, program, sciezkaProgramu.filename().string(), bezWlasciciela);
    tarsel::UruchamianieProgramu uruchamianie(blokada);
    const tarsel::Instalacja instalacja{program, sciezkaProgramu, tarsel::KluczWydania()};
    if (zapytania.aktualizacja &&
        tarsel::SprawdzAktualizacje(zapytania.aktualizacja->Czekaj(),
                                    {siec, instalacja, tarsel::StalaWersjaProgramu(), gra.stan().FlagaAktualizacji,
                                     bezWlasciciela, uruchamianie, dane, tarsel::DataWydaniaProgramu()}) !=
        tarsel::PoAktualizacji::Dalej)
      return 0;
  }
  glowna.okno().NowyKomunikat = wiadomosci.NowyKomunikat;
  glowna.okno().KomunikatNaStarcie = wiadomosci.PokazNaStarcie;

  auto powitanie = std::make_unique<tarsel::OknoPowitalne>(dane + "/splash.png", tarsel::RozmiarPowitania);
  powitanie->Pokaz();

  bool grac = false;
  const bool udane = tarsel::RaportBledu(rozmowa, [&] {
    grac = tarsel::PoczatkowaIloscGraczy(gra.gracze(), rozmowa, [&](bool brakGraczy) {
      powitanie.reset();  // the dialog closes the splash
      return tarsel::PokazListeGraczy(gra.gracze(), rozmowa, brakGraczy, &gra.stan().OknoDialogu, dane);
    });
  });
  if (!udane || !grac) return udane ? 0 : 1;
  if (!powitanie) {
    powitanie = std::make_unique<tarsel::OknoPowitalne>(dane + "/splash_mini.png", tarsel::RozmiarPowitaniaMini);
    powitanie->Pokaz();
  }
  // Reports what it cannot load and carries on: the player can choose
  // another kind.
  tarsel::RaportBledu(rozmowa, [&] { glowna.UruchomGreNaStarcie(); });

  // The players from the menu bar and F3, over the game.
  glowna.okienka.gracze = [&] {
    const auto wynik = tarsel::OkienkoGraczy(gra, [&] {
      return tarsel::PokazListeGraczy(gra.gracze(), rozmowa, false, &gra.stan().OknoDialogu, dane, &glowna);
    });
    if (wynik == tarsel::WynikGraczy::WyjdzZGry) glowna.close();
  };

  // The saved games from the game menu and Ctrl+O; the options from the menu
  // bar and F4 (the display mode follows).
  glowna.okienka.zapisy = [&] { tarsel::PokazListeZapisow(gra, rozmowa, dane, &glowna); };
  const auto noweWersje = tarsel::AktualizujeSieSama() ? tarsel::NoweWersje::ZGry : tarsel::NoweWersje::ZPakietow;
  glowna.okienka.ustawienia = [&] { tarsel::PokazOpcje(gra, rozmowa, dane, &glowna, noweWersje); };
  // The print options from the game menu and the D key; the game opens them
  // only with the print button shown.
  glowna.okienka.drukuj = [&](int) {
    tarsel::PokazDrukujOpcje(
        rozmowa, [&](bool czysta, QWidget* okno) { return tarsel::DrukujRodzaj(gra, czysta, okno); }, dane, &glowna);
  };

  // Help from the menu bar and F1; the page about the other programs from the
  // menu bar and F5, in the user's browser (a failure is ignored).
  const auto przegladarka = [](const QUrl& adres) { QDesktopServices::openUrl(adres); };
  glowna.okienka.pomoc = [&] {
    tarsel::PokazPomoc(QString::fromStdString(program.string()), dane, przegladarka, &glowna);
  };
  glowna.okienka.tajemnice = [&] {
    const std::string adres = tarsel::AdresStronyProgramow(tarsel::WczytajAdresSerwisu(foldery.Danych));
    przegladarka(QUrl(QString::fromStdString(adres)));
  };

  // The news window from the top bar, F6 and the first showing.
  glowna.okienka.komunikat = [&] {
    const QUrl strona(QString::fromStdString(tarsel::AdresStronyWiadomosci(serwis)));
    tarsel::PokazWiadomosci(siec, wiadomosci, strona, foldery.Danych, przegladarka, rozmowa, &glowna);
  };

  tarsel::UstawPomiarStartu(glowna);
  glowna.Pokaz();
  powitanie.reset();
  return QApplication::exec();
}
