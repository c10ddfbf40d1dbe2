// The news end to end: the check against the reference service, the news
// window with the page fetched from it, and the seen message's key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QNetworkAccessManager>
#include <QTextBrowser>
#include <QTimer>
#include <optional>

#include "czekanie.h"
#include "data/adres_serwisu.h"
#include "formaty/ini.h"
#include "data/ustawienia.h"
#include "folder_tymczasowy.h"
#include "online/okno_wiadomosci.h"
#include "online/zapytania_startu.h"
#include "rozmowa_nagrywajaca.h"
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

  // PokazWiadomosci as F6 calls it: the text of the window's page when a
  // window opened (it is closed once the page is in), nullopt when none did.
  std::optional<QString> PokazJakF6(const StanWiadomosci& stan, RozmowaNagrywajaca& rozmowa) {
    std::optional<QString> tekst;
    QTimer zamykanie;
    zamykanie.setInterval(10);
    QObject::connect(&zamykanie, &QTimer::timeout, [&] {
      auto* okno = dynamic_cast<TFWiadomosci*>(QApplication::activeModalWidget());
      if (okno == nullptr || !okno->Wczytana()) return;
      tekst = okno->Przegladarka().toPlainText();
      okno->reject();
    });
    zamykanie.start();
    PokazWiadomosci(siec, stan, Strona(), dane.Sciezka(), {}, rozmowa);
    return tekst;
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

// F6 and the top bar: with no message on offer the game's own box says so,
// no window opens and nothing is marked seen; a message on offer shows its
// page, also one seen already.
TEST_F(Wiadomosci, BezKomunikatuPudelkoZamiastStrony) {
  const struct {
    const char* opis;
    const char* odpowiedz;  // nullptr: the service did not answer
    const char* ustawienia;
    bool strona;
  } przypadki[] = {
      {"service silent", nullptr, "", false},
      {"no message in the answer", "^#^nr=7", "", false},
      {"a new message", "^#^nr=7^pokaz=0", "", true},
      {"a message seen already", "^#^nr=7^pokaz=0", "[Komunikaty]\r\nKom7=1\r\n", true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    FolderTymczasowy folderDanych;
    if (*p.ustawienia) folderDanych.Zapisz("settings.ini", p.ustawienia);
    const auto odpowiedz = p.odpowiedz ? std::optional<QByteArray>(p.odpowiedz) : std::nullopt;
    const StanWiadomosci stan = SprawdzWiadomosci(odpowiedz, folderDanych.Sciezka());
    RozmowaNagrywajaca rozmowa;
    const std::optional<QString> strona = PokazJakF6(stan, rozmowa);
    EXPECT_EQ(strona.has_value(), p.strona);
    if (p.strona) {
      EXPECT_TRUE(strona->contains("Nowa plansza SOHEI")) << strona->toStdString();
      EXPECT_TRUE(rozmowa.komunikaty.empty());
      EXPECT_EQ(CzytajKomunikat(dane.Sciezka(), 7), 1);
    } else {
      EXPECT_EQ(rozmowa.komunikaty,
                (std::vector<RozmowaNagrywajaca::Komunikat>{{"Brak wiadomości.", ZnakBrak}}));
      EXPECT_FALSE(fs::exists(dane.Sciezka() / "settings.ini"));
    }
    fs::remove(dane.Sciezka() / "settings.ini");
  }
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
