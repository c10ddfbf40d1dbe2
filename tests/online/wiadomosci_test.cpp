// The news end to end: the check against the reference service, the news
// window with the page fetched from it, and the seen message's key.
#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QTextBrowser>

#include "czekanie.h"
#include "data/adres_serwisu.h"
#include "data/ini.h"
#include "data/ustawienia.h"
#include "folder_tymczasowy.h"
#include "online/okno_wiadomosci.h"
#include "online/zapytania_startu.h"
#include "serwis_wzorcowy.h"

using namespace tarsel;
namespace fs = std::filesystem;

namespace {

class Wiadomosci : public ::testing::Test {
 protected:
  Wiadomosci() {
    serwisFolder.Zapisz("komunikat.html", "<html><body><h1>Nowa plansza SOHEI</h1>"
                                          "<img src=\"file:///etc/hostname\"><a href=\"https://s.pl/x\">wiecej</a>"
                                          "</body></html>");
    serwis.Uruchom();
  }

  StanWiadomosci Sprawdz() {
    ZapytaniaStartu z(siec, serwis.Adres().toStdString(), "1.0.3.0");
    return SprawdzWiadomosci(z.wiadomosci.Czekaj(), dane.Sciezka());
  }

  QUrl Strona() const { return QUrl(QString::fromStdString(AdresStronyWiadomosci(serwis.Adres().toStdString()))); }

  // Shows the news window as the main window does and waits for its page.
  QString Pokaz(const StanWiadomosci& stan, QSize* rozmiar = nullptr) {
    TFWiadomosci okno(siec, stan, Strona(), dane.Sciezka(), {});
    okno.show();
    EXPECT_TRUE(CzekajAz([&] { return okno.Wczytana(); }));
    if (rozmiar) *rozmiar = okno.size();
    EXPECT_EQ(okno.windowTitle(), QString::fromUtf8("Tarsel SUDOKU - Wiadomości"));
    return okno.Przegladarka().toPlainText();
  }

  FolderTymczasowy serwisFolder, dane;
  SerwisWzorcowy serwis{serwisFolder.Sciezka()};
  QNetworkAccessManager siec;
};

}  // namespace

// Item 2 is 1 and Kom7 absent: the window is shown at start and writes
// Kom7 = 1; at the next start nothing is pending. The key stands last in its
// section, and the others stay as they were.
TEST_F(Wiadomosci, PokazanaRazIZapisanaNaKoncuSekcji) {
  serwisFolder.Zapisz("zr1.txt", "Komunikat dnia^#^nr=7^pokaz=1^sz=640^wys=480");
  dane.Zapisz("settings.ini", "[Komunikaty]\r\nKom7=0\r\nKom3=1\r\n[Aktualizacja]\r\nCzyPobieraj=1\r\n");
  const StanWiadomosci stan = Sprawdz();
  ASSERT_TRUE(stan.NowyKomunikat);
  EXPECT_TRUE(stan.PokazNaStarcie);
  EXPECT_EQ(stan.Numer, 7);
  QSize rozmiar;
  const QString tekst = Pokaz(stan, &rozmiar);
  EXPECT_TRUE(tekst.contains("Nowa plansza SOHEI")) << tekst.toStdString();
  EXPECT_EQ(rozmiar, QSize(640, 480));
  EXPECT_EQ(PlikIni::Wczytaj(dane.Sciezka() / "settings.ini")->Tekst(),
            "[Komunikaty]\r\nKom3=1\r\nKom7=1\r\n[Aktualizacja]\r\nCzyPobieraj=1\r\n");
  EXPECT_TRUE(serwis.Zapytania().contains("/komunikaty/clean/?prog=za_revo"));
  EXPECT_FALSE(Sprawdz().NowyKomunikat);
}

// Item 2 is 0: pending without showing; opening the window marks it, and
// then it is no longer pending. Without items 3 and 4 the window keeps
// 800 x 500.
TEST_F(Wiadomosci, TylkoWskaznikAzDoOtwarcia) {
  serwisFolder.Zapisz("zr1.txt", "^#^nr=7^pokaz=0");
  const StanWiadomosci stan = Sprawdz();
  EXPECT_TRUE(stan.NowyKomunikat);
  EXPECT_FALSE(stan.PokazNaStarcie);
  EXPECT_EQ(CzytajKomunikat(dane.Sciezka(), 7), 0);
  QSize rozmiar;
  Pokaz(stan, &rozmiar);
  EXPECT_EQ(rozmiar, QSize(800, 500));
  EXPECT_EQ(CzytajKomunikat(dane.Sciezka(), 7), 1);
  EXPECT_FALSE(Sprawdz().NowyKomunikat);
}

// Nothing pending: opening the window still writes the number remembered
// at start, 0.
TEST_F(Wiadomosci, BezNowegoKomunikatuZapisujeKom0) {
  Pokaz(StanWiadomosci{});
  EXPECT_EQ(CzytajKomunikat(dane.Sciezka(), 0), 1);
}

// A page that cannot be loaded shows a short Polish text.
TEST_F(Wiadomosci, StronaNieDoWczytania) {
  fs::remove(serwisFolder.Sciezka() / "komunikat.html");
  serwis.close();
  const QString tekst = Pokaz(StanWiadomosci{true, 4, false});
  EXPECT_TRUE(tekst.contains(QString::fromUtf8("Nie udało się wczytać wiadomości."))) << tekst.toStdString();
  EXPECT_EQ(CzytajKomunikat(dane.Sciezka(), 4), 1);
}

// The page's text only: a local file named by the page is not read.
TEST_F(Wiadomosci, StronaNieWczytujePlikow) {
  TFWiadomosci okno(siec, StanWiadomosci{}, Strona(), dane.Sciezka(), {});
  okno.show();
  ASSERT_TRUE(CzekajAz([&] { return okno.Wczytana(); }));
  dane.Zapisz("sekret.png", "SEKRET");
  const QUrl plik = QUrl::fromLocalFile(QString::fromStdString((dane.Sciezka() / "sekret.png").string()));
  for (const QUrl& adres : {plik, QUrl(plik.path())}) {
    SCOPED_TRACE(adres.toString().toStdString());
    const QVariant zasob = okno.Przegladarka().document()->resource(QTextDocument::ImageResource, adres);
    EXPECT_TRUE(zasob.toByteArray().isEmpty());
  }
}

TEST_F(Wiadomosci, SerwisNieosiagalnyNicNieCzeka) {
  serwis.close();
  const StanWiadomosci stan = Sprawdz();
  EXPECT_FALSE(stan.NowyKomunikat);
  EXPECT_EQ(stan.Szerokosc, 800);
  EXPECT_EQ(stan.Wysokosc, 500);
}
