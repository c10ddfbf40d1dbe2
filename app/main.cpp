// Tarsel SUDOKU: the start-up order. main below reads as that order; each
// step is a function of this file.
#include <QApplication>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QStandardPaths>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/polecenia_gry.h"
#include "app/porty_programu.h"
#include "app/przywolanie.h"
#include "data/adres_serwisu.h"
#include "data/blokada.h"
#include "data/foldery.h"
#include "data/ustawienia.h"
#include "dialogs/gracze.h"
#include "dialogs/poczatek_graczy.h"
#include "dialogs/powitanie.h"
#include "dialogs/rozmowa_okien.h"
#include "game/raport_bledu.h"
#include "game/teksty.h"
#include "online/aktualizacja.h"
#include "online/odpowiedz_wiadomosci.h"
#include "online/wydanie.h"
#include "online/zapytania_startu.h"
#include "pomiar_startu.h"
#include "rozmowa_systemowa.h"
#include "uruchamianie_programu.h"
#include "ui/czcionki_programu.h"
#include "ui/glowna.h"
#include "ui/lista_obrazow.h"
#include "ui/tlumaczenia_qt.h"

namespace tarsel {
namespace {

namespace fs = std::filesystem;

// The program folder's fonts and Qt's own Polish texts, the game's folders,
// and the data folder made ready (an old player file moved into it, said in
// the system's box: the game's own windows do not exist yet).
Foldery PrzygotujFoldery() {
  const fs::path program = QCoreApplication::applicationDirPath().toStdString();
  WczytajCzcionkiProgramu(program / "Czcionki");
  WczytajTlumaczeniaQt(program);
  const fs::path lokalne = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
  Foldery foldery = UstalFoldery(program, lokalne);
  RozmowaSystemowa systemowa;
  PrzygotujFolderDanych(foldery, systemowa);
  return foldery;
}

// A copy already playing on the data folder is brought to the front; this
// one says so in the game's own box and ends.
int PrzywolajPierwszaKopie(const Foldery& foldery, const QString& obrazy) {
  PrzywolajUruchomiona(foldery.Danych);
  RozmowaOkien(obrazy).PokazKomunikat(std::string(teksty::GraJuzUruchomiona), ZnakBrak);
  return 0;
}

// The pictures: every list's file is checked now, the sheets are decoded in
// the background while start-up goes on, the selection screen's first. A
// file that is not whole is said in the system's box, and the game ends.
std::optional<ZestawObrazow> OtworzObrazy(const fs::path& program) {
  try {
    return ZestawObrazow::Otworz(program, {Lista::Drewno_menu, Lista::DrewnoWyborGry, Lista::Drewno_dodatki});
  } catch (const BladObrazow& b) {
    QMessageBox::critical(nullptr, "Tarsel SUDOKU",
                          QString::fromStdString(std::string(b.what()) + "\n" + std::string(teksty::PonownieZainstaluj)));
    return std::nullopt;
  }
}

// The update check, on the update service's answer; true when a new version
// is in place and started, and this copy ends. Its question and message
// have no owner.
bool NowaWersjaUruchomiona(QNetworkAccessManager& siec, ZapytaniaStartu& zapytania, BlokadaFolderu& blokada,
                           const Gra& gra, const QString& obrazy) {
  RozmowaOkien bezWlasciciela(obrazy);
  UruchamianieProgramu uruchamianie(blokada);
  const fs::path sciezka = QCoreApplication::applicationFilePath().toStdString();
  const Instalacja instalacja{gra.foldery().Programu, sciezka, KluczWydania()};
  return SprawdzAktualizacje(zapytania.aktualizacja.Czekaj(),
                             {siec, instalacja, StalaWersjaProgramu(), gra.stan().FlagaAktualizacji, bezWlasciciela,
                              uruchamianie, obrazy}) == PoAktualizacji::NowaWersja;
}

// The splash, then the players: their dialog unless exactly one exists (it
// closes the splash first; a small splash shows from then on). nullopt to
// go on; otherwise the program's exit code: the player chose to leave (0)
// or the player file failed (1).
class StartGraczy : public DialogGraczy {
 public:
  StartGraczy(TGlowna& glowna, const QString& obrazy)
      : glowna_(glowna), obrazy_(obrazy), dialog_(glowna.gra().gracze(), glowna.rozmowa(), obrazy) {}

  std::optional<int> Wybierz() {
    powitanie_ = std::make_unique<OknoPowitalne>(obrazy_ + "/splash.png", RozmiarPowitania);
    powitanie_->Pokaz();
    bool grac = false;
    const bool udane = RaportBledu(glowna_.rozmowa(), [&] {
      grac = PoczatkowaIloscGraczy(glowna_.gra().gracze(), glowna_.rozmowa(), *this);
    });
    if (!udane || !grac) return udane ? 0 : 1;
    if (!powitanie_) {
      powitanie_ = std::make_unique<OknoPowitalne>(obrazy_ + "/splash_mini.png", RozmiarPowitaniaMini);
      powitanie_->Pokaz();
    }
    return std::nullopt;
  }
  // The splash stays until the window shows.
  void ZamknijPowitanie() { powitanie_.reset(); }

  WynikGraczy Pokaz(bool brakGraczy) override {
    powitanie_.reset();
    return dialog_.Pokaz(brakGraczy);
  }

 private:
  TGlowna& glowna_;
  QString obrazy_;
  OknoListyGraczy dialog_;
  std::unique_ptr<OknoPowitalne> powitanie_;
};

// Play starts with the player's kind: what cannot be loaded is said and the
// game carries on (the player can choose another kind).
void ZacznijGre(TGlowna& glowna) {
  RaportBledu(glowna.gra().skrzynka(), [&] { glowna.UruchomGreNaStarcie(); });
  glowna.Dorecz();
}

}  // namespace
}  // namespace tarsel

int main(int argc, char** argv) {
  using namespace tarsel;
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarsel SUDOKU");
  const Foldery foldery = PrzygotujFoldery();
  const QString obrazy = QString::fromStdString((foldery.Programu / "Dane").string());

  // One copy plays on a data folder.
  BlokadaFolderu blokada(foldery.Danych);
  if (!blokada.Zajmij()) return PrzywolajPierwszaKopie(foldery, obrazy);
  NasluchPrzywolania nasluch(foldery.Danych);
  const std::optional<ZestawObrazow> zestaw = OtworzObrazy(foldery.Programu);
  if (!zestaw) return 1;

  // The news and update queries go out together: a service that does not
  // answer costs the start-up one time limit, not two.
  QNetworkProxyFactory::setUseSystemConfiguration(true);
  QNetworkAccessManager siec;
  const std::string serwis = WczytajAdresSerwisu(foldery.Danych);
  ZapytaniaStartu zapytania(siec, serwis, WersjaProgramu());

  // The main window over the real ports, made meanwhile.
  PortyProgramu porty;
  RozmowaOkien pudelka(obrazy);
  TGlowna glowna(foldery, pudelka, *zestaw, porty.zegar, porty.los, porty.klawisze);
  pudelka.UstawRodzica(&glowna);
  nasluch.przywolano = [&glowna] { NaWierzch(glowna); };

  // The news answer, then the update check.
  const StanWiadomosci wiadomosci = SprawdzWiadomosci(zapytania.wiadomosci.Czekaj(), foldery.Danych);
  glowna.gra().UstawAktualizacje(WczytajAktuInfo(foldery.Danych));
  if (NowaWersjaUruchomiona(siec, zapytania, blokada, glowna.gra(), obrazy)) return 0;
  glowna.okno().NowyKomunikat = wiadomosci.NowyKomunikat;
  glowna.okno().KomunikatNaStarcie = wiadomosci.PokazNaStarcie;

  StartGraczy start(glowna, obrazy);
  if (const auto koniec = start.Wybierz()) return *koniec;
  ZacznijGre(glowna);

  // The commands of the menu bar, the game menu and their keys.
  DrukarkaGry drukarka(glowna.gra());
  OknoListyGraczy gracze(glowna.gra().gracze(), glowna.rozmowa(), obrazy, &glowna);
  PoleceniaGry polecenia(glowna, {foldery, obrazy, porty.przegladarka, drukarka, gracze, siec, wiadomosci, serwis});
  glowna.UstawPolecenia(polecenia);

  UstawPomiarStartu(glowna);
  glowna.Pokaz();
  start.ZamknijPowitanie();
  return QApplication::exec();
}
