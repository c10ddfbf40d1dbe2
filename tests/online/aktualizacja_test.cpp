// The whole update, as the game runs it at start, against the reference
// service on loopback and a copy of a program folder; the new program is
// "started" through a recording port.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include "archiwa_testowe.h"
#include "data/adres_serwisu.h"
#include "folder_tymczasowy.h"
#include "game/teksty.h"
#include "online/aktualizacja.h"
#include "online/okno_aktualizacji.h"
#include "online/zapytanie.h"
#include "pakowanie.h"
#include "rozmowa_nagrywajaca.h"
#include "serwis_wzorcowy.h"

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

struct UruchamianieNagrywajace : Uruchamianie {
  std::vector<fs::path> programy;
  bool Uruchom(const fs::path& program) override {
    programy.push_back(program);
    return true;
  }
};

const RozmowaNagrywajaca::Komunikat BladPobierania{std::string(teksty::BladPobieraniaAktualizacji), ZnakBrak};

class Aktualizacja : public ::testing::Test {
 protected:
  Aktualizacja() {
    tmp.Zapisz("gra/tarsel-sudoku", "stara wersja");
    fs::permissions(gra / "tarsel-sudoku", fs::perms(0755));
    tmp.Zapisz("gra/Plansza/plansza1.xml", "stara plansza");
    tmp.Zapisz("gra/Dane/obraz.png", "obraz");
    tmp.Zapisz("nowa/tarsel-sudoku", "nowa wersja");
    fs::permissions(tmp.Sciezka() / "nowa/tarsel-sudoku", fs::perms(0755));
    tmp.Zapisz("nowa/Plansza/plansza1.xml", "nowa plansza");
    tmp.Zapisz("nowa/Plansza/plansza2.xml", "druga plansza");
    tmp.Zapisz("nowa/Pomoc/wstep.html", "<p>Wstęp</p>");
    fs::create_directories(katalogSerwisu);
    serwis.Uruchom();
  }

  // The signed archive of the folder nowa/, as the release tool packs it.
  QByteArray NowaWersja() {
    const fs::path plik = tmp.Sciezka() / "spakowana.zip";
    EXPECT_EQ(wydanie::SpakujFolder(tmp.Sciezka() / "nowa", plik), QString());
    return CzytajPlik(plik);
  }

  // What the service offers: the archive and the answer naming it.
  void Wystaw(const QByteArray& archiwum, const QByteArray& podpis, const QByteArray& rozmiar = {}) {
    ZapiszPlik(katalogSerwisu / "sud.cab", archiwum);
    QByteArray odpowiedz = "wersja=1.0.4&adres_url={adres}sud.cab&rozmiar=" +
                           (rozmiar.isNull() ? QByteArray::number((archiwum.size() + 1023) / 1024) : rozmiar);
    if (!podpis.isEmpty()) odpowiedz += "&podpis=" + podpis.toBase64();
    ZapiszPlik(katalogSerwisu / "zr-online.txt", odpowiedz);
  }
  void WystawPodpisane(const QByteArray& archiwum, const QByteArray& rozmiar = {}) {
    Wystaw(archiwum, PodpisTestowy(archiwum), rozmiar);
  }

  PoAktualizacji Sprawdz(bool flaga = true) {
    Zapytanie z(siec, QUrl(QString::fromStdString(AdresZapytaniaAktualizacji(serwis.Adres().toStdString(), "1.0.3.0"))));
    return SprawdzAktualizacje(z.Czekaj(), {siec, {gra, gra / "tarsel-sudoku", Klucze().publiczny}, "1.0.3.0", flaga,
                                            rozmowa, uruchamianie, QString()});
  }

  bool Pobrano() const { return serwis.Zapytania().contains("/sud.cab"); }

  FolderTymczasowy tmp;
  const fs::path gra = tmp.Sciezka() / "gra";
  const fs::path katalogSerwisu = tmp.Sciezka() / "serwis";
  SerwisWzorcowy serwis{katalogSerwisu};
  QNetworkAccessManager siec;
  RozmowaNagrywajaca rozmowa;
  UruchamianieNagrywajace uruchamianie;
};

}  // namespace

TEST_F(Aktualizacja, NowaWersjaNaMiejscuIUruchomiona) {
  WystawPodpisane(NowaWersja());
  rozmowa.odpowiedzi = {true};
  EXPECT_EQ(Sprawdz(), PoAktualizacji::NowaWersja);
  EXPECT_EQ(rozmowa.pytania, std::vector<std::string>{teksty::NowaWersja("1.0.4")});
  EXPECT_TRUE(rozmowa.komunikaty.empty());
  const std::map<std::string, std::string> oczekiwany{{"tarsel-sudoku", "755:nowa wersja"},
                                                      {"tarsel-sudoku_bcp", "755:stara wersja"},
                                                      {"Plansza", "d"},
                                                      {"Plansza/plansza1.xml", "644:nowa plansza"},
                                                      {"Plansza/plansza2.xml", "644:druga plansza"},
                                                      {"Pomoc", "d"},
                                                      {"Pomoc/wstep.html", "644:<p>Wstęp</p>"},
                                                      {"Dane", "d"},
                                                      {"Dane/obraz.png", "644:obraz"}};
  EXPECT_EQ(ObrazFolderu(gra), oczekiwany) << "no sud.cab and no work folder either";
  EXPECT_EQ(uruchamianie.programy, std::vector<fs::path>{gra / "tarsel-sudoku"});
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
// address or signature, no answer.
TEST_F(Aktualizacja, BezPytania) {
  const QByteArray archiwum = NowaWersja();
  const auto przed = ObrazFolderu(gra);
  {
    SCOPED_TRACE("CzyPobieraj 0");
    WystawPodpisane(archiwum);
    EXPECT_EQ(Sprawdz(false), PoAktualizacji::Dalej);
  }
  {
    SCOPED_TRACE("empty adres_url");
    ZapiszPlik(katalogSerwisu / "zr-online.txt",
               "wersja=1.0.4&adres_url=&rozmiar=3&podpis=" + PodpisTestowy(archiwum).toBase64());
    EXPECT_EQ(Sprawdz(), PoAktualizacji::Dalej);
  }
  {
    SCOPED_TRACE("missing signature");
    Wystaw(archiwum, {});
    EXPECT_EQ(Sprawdz(), PoAktualizacji::Dalej);
  }
  {
    SCOPED_TRACE("not newer");
    ZapiszPlik(katalogSerwisu / "zr-online.txt",
               "wersja=1.0.3.0&adres_url={adres}sud.cab&podpis=" + PodpisTestowy(archiwum).toBase64());
    EXPECT_EQ(Sprawdz(), PoAktualizacji::Dalej);
  }
  {
    SCOPED_TRACE("no answer");
    EXPECT_EQ(SprawdzAktualizacje(std::nullopt, {siec, {gra, gra / "tarsel-sudoku", Klucze().publiczny}, "1.0.3.0",
                                                 true, rozmowa, uruchamianie, QString()}),
              PoAktualizacji::Dalej);
  }
  EXPECT_TRUE(rozmowa.pytania.empty());
  EXPECT_TRUE(rozmowa.komunikaty.empty());
  EXPECT_FALSE(Pobrano());
  EXPECT_TRUE(uruchamianie.programy.empty());
  EXPECT_EQ(ObrazFolderu(gra), przed);
}

// Every refused archive is deleted, the player is told the download failed,
// and the game folder is as it was; nothing is written outside it.
TEST_F(Aktualizacja, OdrzuconeArchiwumNiczegoNieZmienia) {
  const QByteArray dobre = NowaWersja();
  QByteArray zmienione = dobre;
  zmienione[zmienione.size() / 2] = static_cast<char>(zmienione[zmienione.size() / 2] ^ 0x20);
  const QByteArray zipSlip = ZrobArchiwum({{"tarsel-sudoku", "zla wersja", 0100755}, {"../poza.txt", "poza", 0100644}});
  const QByteArray link = ZrobArchiwum({{"tarsel-sudoku", "zla wersja", 0100755}, {"Dane", "/tmp", 0120777}});
  const QByteArray duze = ZrobArchiwum({{"tarsel-sudoku", std::string(20000, 'z'), 0100755}}, true);
  const struct {
    const char* opis;
    QByteArray archiwum, podpis, rozmiar;
  } przypadki[] = {
      {"bad signature", zmienione, PodpisTestowy(dobre), {}},
      {"signature of another key", dobre, QByteArray(64, '\x01'), {}},
      {"zip-slip", zipSlip, PodpisTestowy(zipSlip), {}},
      {"link entry", link, PodpisTestowy(link), {}},
      {"not an archive", "to nie jest zip", PodpisTestowy("to nie jest zip"), {}},
      {"larger than several times its size", duze, PodpisTestowy(duze), "1"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const auto przed = ObrazFolderu(gra);
    Wystaw(p.archiwum, p.podpis, p.rozmiar);
    rozmowa = {};
    rozmowa.odpowiedzi = {true};
    EXPECT_EQ(Sprawdz(), PoAktualizacji::Dalej);
    EXPECT_EQ(rozmowa.komunikaty, std::vector<RozmowaNagrywajaca::Komunikat>{BladPobierania});
    EXPECT_EQ(ObrazFolderu(gra), przed);
    EXPECT_FALSE(fs::exists(tmp.Sciezka() / "poza.txt"));
    EXPECT_TRUE(uruchamianie.programy.empty());
  }
}

// A signed archive that fails only after the program was backed up: the old
// program and every file are restored, and the player is told.
TEST_F(Aktualizacja, BladPoKopiiPrzywracaStaryProgram) {
  QByteArray uszkodzone = ZrobArchiwum({{"tarsel-sudoku", "nowa wersja", 0100755},
                                        {"Plansza/plansza1.xml", "NOWA-PLANSZA-" + std::string(300, 'n'), 0100644}},
                                       true);
  uszkodzone[uszkodzone.indexOf("NOWA-PLANSZA-") + 2] = '#';
  const QByteArray konflikt = ZrobArchiwum({{"tarsel-sudoku", "nowa wersja", 0100755},
                                            {"Plansza/plansza1.xml", "nowa plansza", 0100644},
                                            {"Dane", "plik w miejscu folderu", 0100644}});
  for (const auto& [opis, archiwum] : {std::pair{"damaged entry", uszkodzone}, std::pair{"file over a folder", konflikt}}) {
    SCOPED_TRACE(opis);
    const auto przed = ObrazFolderu(gra);
    WystawPodpisane(archiwum);
    rozmowa = {};
    rozmowa.odpowiedzi = {true};
    EXPECT_EQ(Sprawdz(), PoAktualizacji::Dalej);
    EXPECT_EQ(rozmowa.komunikaty, std::vector<RozmowaNagrywajaca::Komunikat>{BladPobierania});
    EXPECT_EQ(ObrazFolderu(gra), przed);
    EXPECT_EQ(CzytajPlik(gra / "tarsel-sudoku"), "stara wersja");
    EXPECT_TRUE(uruchamianie.programy.empty());
  }
}

// The dialog before its work starts: the Part's first label, the progress
// bar against the expected size (10000 when the answer's is no number); its
// close mark then ends it without a download.
TEST_F(Aktualizacja, OknoPrzedStartemIZamkniecie) {
  WystawPodpisane(NowaWersja(), "duzo");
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
// changes and nothing is said; the verified archive stays as "sud.cab".
TEST_F(Aktualizacja, BezKopiiProgramuNicSieNieZmienia) {
  const QByteArray archiwum = NowaWersja();
  WystawPodpisane(archiwum);
  fs::remove(gra / "tarsel-sudoku");
  auto oczekiwany = ObrazFolderu(gra);
  oczekiwany["sud.cab"] = "644:" + archiwum.toStdString();
  rozmowa.odpowiedzi = {true};
  EXPECT_EQ(Sprawdz(), PoAktualizacji::Dalej);
  EXPECT_TRUE(rozmowa.komunikaty.empty());
  EXPECT_EQ(ObrazFolderu(gra), oczekiwany);
  EXPECT_TRUE(uruchamianie.programy.empty());
}
