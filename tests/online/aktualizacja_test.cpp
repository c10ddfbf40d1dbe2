// The whole update, as the game runs it at start, against the reference
// service on loopback and a copy of a program folder; the new program's
// start is played through a recording port.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include "archiwa_testowe.h"
#include "data/adres_serwisu.h"
#include "game/teksty.h"
#include "klucze.h"
#include "online/aktualizacja.h"
#include "online/naprawa_aktualizacji.h"
#include "online/okno_aktualizacji.h"
#include "online/zapytanie.h"
#include "rozmowa_nagrywajaca.h"
#include "wydanie_testowe.h"

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

using Komunikat = RozmowaNagrywajaca::Komunikat;
const Komunikat BladPobierania{std::string(teksty::BladPobieraniaAktualizacji), ZnakBrak};
const Komunikat Odrzucona{std::string(teksty::AktualizacjaOdrzucona), ZnakBlad};
const Komunikat Wycofana{std::string(teksty::AktualizacjaWycofana), ZnakBrak};
const Komunikat Dokonczona{std::string(teksty::AktualizacjaDokonczona), ZnakSukces};

struct UruchamianieNagrywajace : Uruchamianie {
  std::vector<fs::path> programy;
  int przejecia = 0;
  bool przejmij = true;
  std::function<void()> start;  // the new version's start, when it gets that far
  bool Uruchom(const fs::path& program) override {
    programy.push_back(program);
    if (start) start();
    return true;
  }
  bool Przejmij() override {
    ++przejecia;
    return przejmij;
  }
};

class Aktualizacja : public ::testing::Test, public StanowiskoAktualizacji {
 protected:
  Aktualizacja() {
    // The new version starts as the game does: the start-up's repair, then
    // the confirmation once it is up.
    uruchamianie.start = [this] { Start(rozmowaNowej); };
  }

  PoAktualizacji Sprawdz(bool flaga = true) {
    Zapytanie z(siec, QUrl(QString::fromStdString(AdresZapytaniaAktualizacji(serwis.Adres().toStdString(), "1.0.3.0"))));
    return SprawdzAktualizacje(z.Czekaj(), {siec, {gra, gra / "tarsel-sudoku", Klucze().publiczny}, "1.0.3.0", flaga,
                                            rozmowa, uruchamianie, QString(), DataWydania, limitStartu, kroki});
  }

  // A start of the game in the folder: what it does about updates.
  PoprzedniaAktualizacja Start(Rozmowa& r) {
    const auto wynik = NaprawAktualizacje(gra, "tarsel-sudoku");
    ZakonczAktualizacje(wynik, gra, "tarsel-sudoku", r);
    return wynik;
  }

  QNetworkAccessManager siec;
  RozmowaNagrywajaca rozmowa, rozmowaNowej;
  UruchamianieNagrywajace uruchamianie;
  std::chrono::milliseconds limitStartu{20000};
  KrokiAktualizacji kroki;
};

}  // namespace

TEST_F(Aktualizacja, NowaWersjaNaMiejscuIUruchomiona) {
  WystawPodpisane(NowaWersja());
  rozmowa.odpowiedzi = {true};
  EXPECT_EQ(Sprawdz(), PoAktualizacji::NowaWersja);
  EXPECT_EQ(rozmowa.pytania, std::vector<std::string>{teksty::NowaWersja("1.0.4")});
  EXPECT_TRUE(rozmowa.komunikaty.empty());
  EXPECT_EQ(rozmowaNowej.komunikaty, std::vector<Komunikat>{Dokonczona}) << "the new version says so once";
  EXPECT_EQ(ObrazFolderu(gra), Nowa()) << "no sud.cab and no work folder either";
  EXPECT_EQ(uruchamianie.programy, std::vector<fs::path>{gra / "tarsel-sudoku"});
  EXPECT_EQ(uruchamianie.przejecia, 0);
  rozmowaNowej = {};
  EXPECT_EQ(Start(rozmowaNowej), PoprzedniaAktualizacja::Brak);
  EXPECT_TRUE(rozmowaNowej.komunikaty.empty());
  EXPECT_EQ(ObrazFolderu(gra), Nowa());
}

// The answer's size is for the progress bar only: a genuine archive offered
// with a wrong or missing rozmiar installs.
TEST_F(Aktualizacja, RozmiarZOdpowiedziNieOgraniczaPobierania) {
  const QByteArray archiwum = NowaWersja();
  const QByteArray odpowiedz = Odpowiedz(Manifest(archiwum));
  const QByteArray rozmiar = "&rozmiar=" + QByteArray::number((archiwum.size() + 1023) / 1024);
  ASSERT_TRUE(odpowiedz.contains(rozmiar));
  for (const QByteArray& inny : {QByteArray("&rozmiar=1"), QByteArray("&rozmiar=duzo"), QByteArray()}) {
    SCOPED_TRACE(inny.toStdString());
    FolderTymczasowy kopia;
    fs::copy(gra, kopia.Sciezka() / "gra", fs::copy_options::recursive);
    Wystaw(archiwum, QByteArray(odpowiedz).replace(rozmiar, inny));
    rozmowa = {};
    rozmowa.odpowiedzi = {true};
    EXPECT_EQ(Sprawdz(), PoAktualizacji::NowaWersja);
    EXPECT_TRUE(rozmowa.komunikaty.empty());
    EXPECT_EQ(ObrazFolderu(gra), Nowa());
    fs::remove_all(gra);
    fs::copy(kopia.Sciezka() / "gra", gra, fs::copy_options::recursive);
  }
}

TEST_F(Aktualizacja, BezZgodyGraczaNicSieNieDzieje) {
  WystawPodpisane(NowaWersja());
  const auto przed = ObrazFolderu(gra);
  rozmowa.odpowiedzi = {false};
  EXPECT_EQ(Sprawdz(), PoAktualizacji::Dalej);
  EXPECT_EQ(rozmowa.pytania.size(), 1u);
  EXPECT_FALSE(Pobrano());
  EXPECT_EQ(ObrazFolderu(gra), przed);
}

// No question at all: the player's setting, an answer without an archive
// address, a version that is not newer, no answer; and every answer whose
// manifest the game cannot trust: unsigned, signed with another key, naming
// an older version than the answer does (an old archive offered as new), a
// manifest changed after signing, one issued before this version's release.
TEST_F(Aktualizacja, BezPytania) {
  const QByteArray archiwum = NowaWersja();
  const QByteArray dobra = Odpowiedz(Manifest(archiwum));
  const QByteArray manifest = TekstManifestu(Manifest(archiwum)).toBase64();
  const auto przed = ObrazFolderu(gra);
  const struct {
    const char* opis;
    QByteArray odpowiedz;
    bool flaga = true;
  } przypadki[] = {
      {"CzyPobieraj 0", dobra, false},
      {"empty adres_url", QByteArray(dobra).replace("adres_url={adres}sud.cab", "adres_url=")},
      {"not newer", Odpowiedz(Manifest(archiwum, "1.0.3.0"))},
      {"unsigned manifest", dobra.left(dobra.indexOf("&podpis="))},
      {"no manifest", QByteArray(dobra).replace("&manifest=" + manifest, "")},
      {"signed with another key", Odpowiedz(Manifest(archiwum), wydanie::NowaPara().prywatny)},
      {"a downgrade offered as newer", QByteArray(Odpowiedz(Manifest(archiwum, "1.0.2"))).replace("wersja=1.0.2&", "wersja=1.0.4&")},
      {"another version than signed", QByteArray(dobra).replace("wersja=1.0.4&", "wersja=1.0.5&")},
      {"manifest changed after signing",
       QByteArray(dobra).replace(manifest, TekstManifestu(Manifest(archiwum + "x")).toBase64())},
      {"stale: issued before this version's release",
       Odpowiedz(Manifest(archiwum, "1.0.4", QDateTime(DataWydania.addDays(-1), QTime(23, 59), Qt::UTC)))},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Wystaw(archiwum, p.odpowiedz);
    EXPECT_EQ(Sprawdz(p.flaga), PoAktualizacji::Dalej);
  }
  {
    SCOPED_TRACE("no answer");
    EXPECT_EQ(SprawdzAktualizacje(std::nullopt, {siec, {gra, gra / "tarsel-sudoku", Klucze().publiczny}, "1.0.3.0",
                                                 true, rozmowa, uruchamianie, QString(), DataWydania}),
              PoAktualizacji::Dalej);
  }
  EXPECT_TRUE(rozmowa.pytania.empty());
  EXPECT_TRUE(rozmowa.komunikaty.empty());
  EXPECT_FALSE(Pobrano());
  EXPECT_TRUE(uruchamianie.programy.empty());
  EXPECT_EQ(ObrazFolderu(gra), przed);
}

// Every archive that is not the one the manifest signs, or whose entries may
// not be unpacked, is deleted and told as refused (trying again cannot
// help); the game folder is as it was and nothing is written outside it.
TEST_F(Aktualizacja, OdrzuconeArchiwumNiczegoNieZmienia) {
  const QByteArray dobre = NowaWersja();
  QByteArray zmienione = dobre;
  zmienione[zmienione.size() / 2] = static_cast<char>(zmienione[zmienione.size() / 2] ^ 0x20);
  const QByteArray zipSlip = ZrobArchiwum({{"tarsel-sudoku", "zla wersja", 0100755}, {"../poza.txt", "poza", 0100644}});
  const QByteArray link = ZrobArchiwum({{"tarsel-sudoku", "zla wersja", 0100755}, {"Dane", "/tmp", 0120777}});
  const QByteArray podpisane = ZrobArchiwum({{"tarsel-sudoku", "nowa wersja", 0100755}}, true);
  const QByteArray podmienione = ZrobArchiwum({{"tarsel-sudoku", "obca wersja", 0100755}}, true);
  ASSERT_EQ(podmienione.size(), podpisane.size());
  const struct {
    const char* opis;
    QByteArray archiwum;  // served
    QByteArray podpisane; // what the manifest describes
  } przypadki[] = {
      {"other bytes of the signed size", zmienione, dobre},
      {"another sound archive of the signed size", podmienione, podpisane},
      {"longer than signed", dobre + "dalszy ciag", dobre},
      {"endless: far longer than signed", dobre + QByteArray(4 << 20, 'x'), dobre},
      {"shorter than signed", dobre.chopped(1), dobre},
      {"zip-slip", zipSlip, zipSlip},
      {"link entry", link, link},
      {"not an archive", "to nie jest zip", "to nie jest zip"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const auto przed = ObrazFolderu(gra);
    Wystaw(p.archiwum, Odpowiedz(Manifest(p.podpisane)));
    rozmowa = {};
    rozmowa.odpowiedzi = {true};
    EXPECT_EQ(Sprawdz(), PoAktualizacji::Dalej);
    EXPECT_EQ(rozmowa.komunikaty, std::vector<Komunikat>{Odrzucona});
    EXPECT_EQ(ObrazFolderu(gra), przed);
    EXPECT_FALSE(fs::exists(tmp.Sciezka() / "poza.txt"));
    EXPECT_TRUE(uruchamianie.programy.empty());
  }
}

// A signed archive found damaged while unpacking, or that does not fit the
// game folder: the folder is as it was, byte for byte, the earlier backup
// of the program included, and the player is told.
TEST_F(Aktualizacja, PoznyBladZostawiaFolderJakByl) {
  QByteArray uszkodzone = ZrobArchiwum({{"tarsel-sudoku", "nowa wersja", 0100755},
                                        {"Plansza/plansza1.xml", "NOWA-PLANSZA-" + std::string(300, 'n'), 0100644}},
                                       true);
  uszkodzone[uszkodzone.indexOf("NOWA-PLANSZA-") + 2] = '#';
  const QByteArray konflikt = ZrobArchiwum({{"tarsel-sudoku", "nowa wersja", 0100755},
                                            {"Plansza/plansza1.xml", "nowa plansza", 0100644},
                                            {"Dane", "plik w miejscu folderu", 0100644}});
  for (const auto& [opis, archiwum, komunikat] : {std::tuple{"damaged entry", uszkodzone, Odrzucona},
                                                 std::tuple{"file over a folder", konflikt, Wycofana}}) {
    SCOPED_TRACE(opis);
    WystawPodpisane(archiwum);
    rozmowa = {};
    rozmowa.odpowiedzi = {true};
    EXPECT_EQ(Sprawdz(), PoAktualizacji::Dalej);
    EXPECT_EQ(rozmowa.komunikaty, std::vector<Komunikat>{komunikat});
    EXPECT_EQ(ObrazFolderu(gra), Stara());
    EXPECT_TRUE(uruchamianie.programy.empty());
  }
}

// A failure at any step of the move into place (here made to happen) puts
// back every file and folder, and the earlier backup stays.
TEST_F(Aktualizacja, BladPrzenoszeniaPrzywracaWszystko) {
  const QByteArray archiwum = NowaWersja();
  WystawPodpisane(archiwum);
  for (const char* krok : {"plan", "foldery", "przeniesienie-1", "przeniesienie-3", "przeniesienie-4"}) {
    SCOPED_TRACE(krok);
    std::vector<std::string> zrobione;
    kroki = [&](std::string_view k) {
      zrobione.emplace_back(k);
      return k != krok;
    };
    rozmowa = {};
    rozmowa.odpowiedzi = {true};
    EXPECT_EQ(Sprawdz(), PoAktualizacji::Dalej);
    EXPECT_EQ(rozmowa.komunikaty, std::vector<Komunikat>{Wycofana});
    EXPECT_EQ(ObrazFolderu(gra), Stara());
    EXPECT_TRUE(std::find(zrobione.begin(), zrobione.end(), "wycofanie-1") != zrobione.end())
        << "the move was undone step by step";
  }
  EXPECT_TRUE(uruchamianie.programy.empty());
}

// Putting back that fails (here made to) asks to reinstall the game and
// names the folder, in the update and at the next start alike; a start that
// gets through puts the old version back.
TEST_F(Aktualizacja, NieudaneWycofanieKazePonownieZainstalowac) {
  WystawPodpisane(NowaWersja());
  kroki = [](std::string_view k) { return k != "przeniesienie-3" && k != "wycofanie-2"; };
  rozmowa.odpowiedzi = {true};
  const Komunikat ponownie{teksty::AktualizacjaNieWycofana(gra.string()), ZnakBlad};
  EXPECT_EQ(Sprawdz(), PoAktualizacji::PonownaInstalacja);
  EXPECT_EQ(rozmowa.komunikaty, std::vector<Komunikat>{ponownie});
  EXPECT_NE(ObrazFolderu(gra), Stara());

  RozmowaNagrywajaca start;
  const auto wynik = NaprawAktualizacje(gra, "tarsel-sudoku", [](std::string_view k) { return k != "wycofanie-1"; });
  EXPECT_EQ(wynik, PoprzedniaAktualizacja::NieWycofana);
  ZakonczAktualizacje(wynik, gra, "tarsel-sudoku", start);
  EXPECT_EQ(start.komunikaty, std::vector<Komunikat>{ponownie});
  EXPECT_EQ(Start(rozmowaNowej), PoprzedniaAktualizacja::Wycofana);
  EXPECT_EQ(rozmowaNowej.komunikaty, std::vector<Komunikat>{Wycofana});
  EXPECT_EQ(ObrazFolderu(gra), Stara());
}

// A new version that does not confirm its start in time is stopped, the old
// one takes the folder back and undoes the update.
TEST_F(Aktualizacja, NowaWersjaKtoraNieWstalaJestWycofana) {
  WystawPodpisane(NowaWersja());
  uruchamianie.start = nullptr;
  limitStartu = std::chrono::milliseconds(300);
  rozmowa.odpowiedzi = {true};
  EXPECT_EQ(Sprawdz(), PoAktualizacji::Dalej);
  EXPECT_EQ(uruchamianie.programy.size(), 1u);
  EXPECT_EQ(uruchamianie.przejecia, 1);
  EXPECT_EQ(rozmowa.komunikaty, std::vector<Komunikat>{Wycofana});
  EXPECT_EQ(ObrazFolderu(gra), Stara());
}

// The old copy is gone before the new version confirmed, and the new
// version's first start never gets that far: the next start undoes the
// update, hands over to the old program, which tells the player.
TEST_F(Aktualizacja, NastepnyStartWycofujeNieudanyStart) {
  WystawPodpisane(NowaWersja());
  uruchamianie.start = [this] { EXPECT_EQ(NaprawAktualizacje(gra, "tarsel-sudoku"), PoprzedniaAktualizacja::DoPotwierdzenia); };
  uruchamianie.przejmij = false;  // the folder is held by the new version, which then dies
  limitStartu = std::chrono::milliseconds(100);
  rozmowa.odpowiedzi = {true};
  EXPECT_EQ(Sprawdz(), PoAktualizacji::NowaWersja);
  EXPECT_EQ(NaprawAktualizacje(gra, "tarsel-sudoku"), PoprzedniaAktualizacja::UruchomPoprzednia);
  auto stara = Stara();
  stara[NotaWycofania] = "644:";
  EXPECT_EQ(ObrazFolderu(gra), stara);
  EXPECT_EQ(Start(rozmowaNowej), PoprzedniaAktualizacja::Wycofana) << "the old program's start";
  EXPECT_EQ(rozmowaNowej.komunikaty, std::vector<Komunikat>{Wycofana});
  EXPECT_EQ(ObrazFolderu(gra), Stara());
}

// The dialog before its work starts: the first label, the progress bar
// against the expected size (10000 when the answer's is no number); its
// close mark then ends it without a download.
TEST_F(Aktualizacja, OknoPrzedStartemIZamkniecie) {
  const QByteArray archiwum = NowaWersja();
  const QByteArray odpowiedz = Odpowiedz(Manifest(archiwum));
  Wystaw(archiwum, QByteArray(odpowiedz).replace("&rozmiar=" + QByteArray::number((archiwum.size() + 1023) / 1024),
                                                 "&rozmiar=duzo"));
  rozmowa.odpowiedzi = {true};
  QString etykieta;
  int maksimum = 0;
  QTimer::singleShot(100, [&] {
    auto* okno = dynamic_cast<TfrmAktualizacja*>(QApplication::activeModalWidget());
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->size(), QSize(500, 200));
    EXPECT_TRUE(okno->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(okno->RozmiarPliku, 10000);
    etykieta = okno->lblAkcja().text();
    maksimum = okno->prgPostep().maximum();
    QTest::mouseClick(&okno->imgZamknij(), Qt::LeftButton);
  });
  const auto przed = ObrazFolderu(gra);
  EXPECT_EQ(Sprawdz(), PoAktualizacji::Dalej);
  EXPECT_EQ(etykieta, QString::fromUtf8("sprawdzam wersję..."));
  EXPECT_EQ(maksimum, 10000);
  EXPECT_FALSE(Pobrano());
  EXPECT_TRUE(rozmowa.komunikaty.empty());
  EXPECT_EQ(ObrazFolderu(gra), przed);
}

// A program that cannot be backed up (here: it is not there): nothing
// changes and nothing is said; the verified archive stays as "sud.cab"
// until the next start clears it away.
TEST_F(Aktualizacja, BezKopiiProgramuNicSieNieZmienia) {
  const QByteArray archiwum = NowaWersja();
  WystawPodpisane(archiwum);
  fs::remove(gra / "tarsel-sudoku");
  const auto przed = ObrazFolderu(gra);
  auto oczekiwany = przed;
  oczekiwany["sud.cab"] = "644:" + ObrazPliku(archiwum.toStdString());
  rozmowa.odpowiedzi = {true};
  EXPECT_EQ(Sprawdz(), PoAktualizacji::Dalej);
  EXPECT_TRUE(rozmowa.komunikaty.empty());
  EXPECT_EQ(ObrazFolderu(gra), oczekiwany);
  EXPECT_TRUE(uruchamianie.programy.empty());
  EXPECT_EQ(Start(rozmowaNowej), PoprzedniaAktualizacja::Brak);
  EXPECT_TRUE(rozmowaNowej.komunikaty.empty());
  EXPECT_EQ(ObrazFolderu(gra), przed);
}
