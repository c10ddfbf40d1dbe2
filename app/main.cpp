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
#include <string>

#include "app/pamiec_sterty.h"
#include "app/polecenia_gry.h"
#include "app/porty_programu.h"
#include "app/przywolanie.h"
#include "data/adres_serwisu.h"
#include "data/blokada.h"
#include "data/foldery.h"
#include "data/ustawienia.h"
#include "dialogs/gracze.h"
#include "dialogs/okno_opcji.h"
#include "dialogs/poczatek_graczy.h"
#include "dialogs/powitanie.h"
#include "dialogs/rozmowa_okien.h"
#include "game/raport_bledu.h"
#include "game/teksty.h"
#include "online/aktualizacja.h"
#include "online/naprawa_aktualizacji.h"
#include "online/odpowiedz_wiadomosci.h"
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

namespace tarsel {
namespace {

namespace fs = std::filesystem;

// Where the program runs from and where its data live.
struct Miejsca {
  fs::path program;  // the program folder
  fs::path plik;     // the program file
  Foldery foldery;
  QString obrazy;  // the window pictures (the program folder's Dane/)

  std::string NazwaProgramu() const { return plik.filename().string(); }
};

Miejsca UstalMiejsca() {
  Miejsca m;
  m.program = QCoreApplication::applicationDirPath().toStdString();
  m.plik = QCoreApplication::applicationFilePath().toStdString();
  const fs::path lokalne = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
  m.foldery = UstalFoldery(m.program, lokalne);
  m.obrazy = QString::fromStdString((m.program / "Dane").string());
  return m;
}

// The data folder made ready (an old player file moved into it), said in
// the system's box: the game's own windows cannot show before the fonts.
void PrzygotujDane(const Foldery& foldery) {
  RozmowaSystemowa systemowa;
  PrzygotujFolderDanych(foldery, systemowa);
}

// An update cut short, finished or undone by the one copy on the folder
// before anything else reads the program folder.
PoprzedniaAktualizacja NaprawPrzerwanaAktualizacje(const Miejsca& m, bool jedynaKopia) {
  return jedynaKopia ? NaprawAktualizacje(m.program, m.NazwaProgramu()) : PoprzedniaAktualizacja::Brak;
}

// Undone under the new program: the old one starts instead, and this ends.
int UruchomPoprzedniaWersje(const Miejsca& m, BlokadaFolderu& blokada) {
  UruchamianieProgramu(blokada).Uruchom(m.plik);
  return 0;
}

// The program folder's fonts and Qt's own Polish texts.
void WczytajCzcionkiITeksty(const fs::path& program) {
  WczytajCzcionkiProgramu(program / "Czcionki");
  WczytajTlumaczeniaQt(program);
}

// Neither version could be brought back: the player is told to reinstall.
int PowiedzONieudanymWycofaniu(const Miejsca& m, PoprzedniaAktualizacja poprzednia) {
  RozmowaOkien wiadomosc(m.obrazy);
  ZakonczAktualizacje(poprzednia, m.program, m.NazwaProgramu(), wiadomosc);
  return 1;
}

// A copy already playing on the data folder is brought to the front; this
// one says so in the game's own box and ends.
int PrzywolajPierwszaKopie(const Miejsca& m) {
  PrzywolajUruchomiona(m.foldery.Danych);
  RozmowaOkien(m.obrazy).PokazKomunikat(std::string(teksty::GraJuzUruchomiona), ZnakBrak);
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

// A new version's first start is confirmed now that the game is up, and the
// player told what became of an update; then the update check (none in a
// packaged build). False when the game ends: a new version is in place and
// started, or the game must be reinstalled. Its question and messages have
// no owner.
bool TaWersjaZostaje(const Miejsca& m, PoprzedniaAktualizacja poprzednia, QNetworkAccessManager& siec,
                     ZapytaniaStartu& zapytania, BlokadaFolderu& blokada, const Gra& gra) {
  RozmowaOkien bezWlasciciela(m.obrazy);
  ZakonczAktualizacje(poprzednia, m.program, m.NazwaProgramu(), bezWlasciciela);
  if (!zapytania.aktualizacja) return true;
  UruchamianieProgramu uruchamianie(blokada);
  const Instalacja instalacja{m.program, m.plik, KluczWydania()};
  return SprawdzAktualizacje(zapytania.aktualizacja->Czekaj(),
                             {siec, instalacja, StalaWersjaProgramu(), gra.stan().FlagaAktualizacji, bezWlasciciela,
                              uruchamianie, m.obrazy, DataWydaniaProgramu()}) == PoAktualizacji::Dalej;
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
  OddawajDuzeBloki();
  QApplication app(argc, argv);
  UstawTozsamosc();
  const Miejsca miejsca = UstalMiejsca();
  BlokadaFolderu blokada(miejsca.foldery.Danych);
  PrzygotujDane(miejsca.foldery);

  // One copy plays on a data folder; it first puts right an update cut short.
  const bool jedynaKopia = blokada.Zajmij();
  const PoprzedniaAktualizacja poprzednia = NaprawPrzerwanaAktualizacje(miejsca, jedynaKopia);
  if (poprzednia == PoprzedniaAktualizacja::UruchomPoprzednia) return UruchomPoprzedniaWersje(miejsca, blokada);
  WczytajCzcionkiITeksty(miejsca.program);
  if (poprzednia == PoprzedniaAktualizacja::NieWycofana) return PowiedzONieudanymWycofaniu(miejsca, poprzednia);
  if (!jedynaKopia) return PrzywolajPierwszaKopie(miejsca);
  NasluchPrzywolania nasluch(miejsca.foldery.Danych);
  const std::optional<ZestawObrazow> zestaw = OtworzObrazy(miejsca.program);
  if (!zestaw) return 1;

  // The news and update queries go out together: a service that does not
  // answer costs the start-up one time limit, not two. A packaged game asks
  // no update: the distribution brings its new versions.
  QNetworkProxyFactory::setUseSystemConfiguration(true);
  QNetworkAccessManager siec;
  const std::string serwis = WczytajAdresSerwisu(miejsca.foldery.Danych);
  ZapytaniaStartu zapytania(siec, serwis, WersjaProgramu(), AktualizujeSieSama());

  // The main window over the real ports, made meanwhile.
  PortyProgramu porty;
  RozmowaOkien pudelka(miejsca.obrazy);
  TGlowna glowna(miejsca.foldery, pudelka, *zestaw, porty.zegar, porty.los, porty.klawisze);
  pudelka.UstawRodzica(&glowna);
  glowna.UstawCzytnik(porty.czytnik);
  nasluch.przywolano = [&glowna] { NaWierzch(glowna); };

  // The news answer, then what became of an update and the update check.
  const StanWiadomosci wiadomosci = SprawdzWiadomosci(zapytania.wiadomosci.Czekaj(), miejsca.foldery.Danych);
  glowna.gra().UstawAktualizacje(WczytajAktuInfo(miejsca.foldery.Danych));
  if (!TaWersjaZostaje(miejsca, poprzednia, siec, zapytania, blokada, glowna.gra())) return 0;
  glowna.okno().NowyKomunikat = wiadomosci.NowyKomunikat;
  glowna.okno().KomunikatNaStarcie = wiadomosci.PokazNaStarcie;

  StartGraczy start(glowna, miejsca.obrazy);
  if (const auto koniec = start.Wybierz()) return *koniec;
  ZacznijGre(glowna);

  // The commands of the menu bar, the game menu and their keys.
  DrukarkaGry drukarka(glowna.gra());
  OknoListyGraczy gracze(glowna.gra().gracze(), glowna.rozmowa(), miejsca.obrazy, &glowna);
  const NoweWersje noweWersje = AktualizujeSieSama() ? NoweWersje::ZGry : NoweWersje::ZPakietow;
  PoleceniaGry polecenia(glowna, {miejsca.foldery, miejsca.obrazy, porty.przegladarka, drukarka, gracze, siec,
                                  wiadomosci, serwis, noweWersje});
  glowna.UstawPolecenia(polecenia);

  UstawPomiarStartu(glowna);
  glowna.Pokaz();
  start.ZamknijPowitanie();
  return QApplication::exec();
}
