#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QNetworkAccessManager>

#include "archiwa_testowe.h"
#include "folder_tymczasowy.h"
#include "online/zapytania_startu.h"
#include "online/zapytanie.h"
#include "serwer_staly.h"
#include "serwis_wzorcowy.h"

using namespace tarsel;
using namespace std::chrono_literals;

namespace {

QByteArray Http(const QByteArray& status, const QByteArray& tresc, const QByteArray& naglowki = {}) {
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(tresc.size()) + "\r\n" + naglowki +
         "Connection: close\r\n\r\n" + tresc;
}

}  // namespace

// Both queries of a start, in the service's key order, answered from the
// reference service's folder. A build that does not update itself asks for
// the news only: the update service never hears of it.
TEST(Zapytanie, ZapytaniaStartuWKolejnosciKluczy) {
  const QString wiadomosci = "/usage/komunikacja/zr1/?rodz=za_revo&typ=none&dla=all";
  const QString aktualizacji = "/usage/komunikacja/zr-online/?wer=1.0.3.0&rodz=VORUDA_VUDI&typ=VORUDA_VUDI&task=3";
  for (const bool zAktualizacja : {true, false}) {
    SCOPED_TRACE(zAktualizacja);
    FolderTymczasowy folder;
    folder.Zapisz("zr-online.txt", "wersja=1.0.4&adres_url={adres}sud.cab");
    folder.Zapisz("zr1.txt", "^#^nr=7^pokaz=1");
    SerwisWzorcowy serwis(folder.Sciezka());
    ASSERT_TRUE(serwis.Uruchom());
    QNetworkAccessManager siec;
    ZapytaniaStartu z(siec, serwis.Adres().toStdString(), "1.0.3.0", zAktualizacja);
    EXPECT_EQ(z.wiadomosci.Czekaj(), QByteArray("^#^nr=7^pokaz=1"));
    if (!zAktualizacja) {
      EXPECT_FALSE(z.aktualizacja);
      EXPECT_EQ(serwis.Zapytania(), QStringList{wiadomosci});
      continue;
    }
    ASSERT_TRUE(z.aktualizacja);
    EXPECT_EQ(z.aktualizacja->Czekaj(), "wersja=1.0.4&adres_url=" + serwis.Adres().toLatin1() + "sud.cab");
    EXPECT_EQ(serwis.Zapytania().size(), 2);
    EXPECT_TRUE(serwis.Zapytania().contains(wiadomosci));
    EXPECT_TRUE(serwis.Zapytania().contains(aktualizacji));
  }
}

// The status code is not looked at: a completed exchange is an answer.
TEST(Zapytanie, KazdaZakonczonaWymianaToOdpowiedz) {
  for (const QByteArray& status : {QByteArray("200 OK"), QByteArray("404 Not Found"), QByteArray("500 Blad")}) {
    SCOPED_TRACE(status.toStdString());
    SerwerStaly serwer(Http(status, "tresc"));
    QNetworkAccessManager siec;
    Zapytanie z(siec, serwer.Adres());
    EXPECT_EQ(z.Czekaj(), QByteArray("tresc"));
  }
}

// A service that accepts and never answers: the check ends, silently, once
// the limit has passed, not before (the upper bound is generous; nothing is
// timed). The limit is the test's own, shorter than the game's.
TEST(Zapytanie, MilczacySerwisKonczySiePoLimicie) {
  constexpr auto limit = 200ms;
  SerwerStaly milczacy;
  QNetworkAccessManager siec;
  QElapsedTimer zegar;
  zegar.start();
  ZapytaniaStartu z(siec, milczacy.Adres().toString().toStdString(), "1.0.3.0", true, limit);
  EXPECT_FALSE(z.wiadomosci.Czekaj());
  ASSERT_TRUE(z.aktualizacja);
  EXPECT_FALSE(z.aktualizacja->Czekaj());
  EXPECT_GE(zegar.elapsed(), limit.count());
  EXPECT_LT(zegar.elapsed(), 20000);
  EXPECT_EQ(milczacy.polaczenia, 2);
}

TEST(Zapytanie, NieudaneIOdrzuconeToBrakOdpowiedzi) {
  QNetworkAccessManager siec;
  {
    SCOPED_TRACE("nobody listens");
    quint16 port;
    {
      SerwerStaly zamkniety;
      port = zamkniety.serverPort();
    }
    Zapytanie z(siec, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    EXPECT_FALSE(z.Czekaj());
  }
  {
    SCOPED_TRACE("a body over the limit");
    SerwerStaly serwer(Http("200 OK", QByteArray(100, 'x')));
    Zapytanie z(siec, serwer.Adres(), LimitZapytania, 99);
    EXPECT_FALSE(z.Czekaj());
  }
  {
    SCOPED_TRACE("cut short");
    SerwerStaly serwer("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nkrotko");
    Zapytanie z(siec, serwer.Adres());
    EXPECT_FALSE(z.Czekaj());
  }
  // Plain http to a host that is not plainly loopback is refused before
  // anything is sent; the mapped address here would reach loopback anyway.
  SerwerStaly obcy(Http("200 OK", "nie"));
  const QUrl obcyAdres(QStringLiteral("http://[::ffff:127.0.0.1]:%1/").arg(obcy.serverPort()));
  {
    SCOPED_TRACE("plain http away from loopback is never sent");
    Zapytanie z(siec, obcyAdres);
    EXPECT_FALSE(z.Czekaj());
  }
  {
    SCOPED_TRACE("redirected away from loopback");
    SerwerStaly serwer(Http("302 Found", "", "Location: " + obcyAdres.toEncoded() + "\r\n"));
    Zapytanie z(siec, serwer.Adres());
    EXPECT_FALSE(z.Czekaj());
    EXPECT_EQ(serwer.polaczenia, 1);
  }
  EXPECT_EQ(obcy.polaczenia, 0);
  {
    SCOPED_TRACE("redirected to loopback");
    SerwerStaly cel(Http("200 OK", "po przekierowaniu"));
    SerwerStaly serwer(Http("302 Found", "", "Location: " + cel.Adres("/x").toEncoded() + "\r\n"));
    Zapytanie z(siec, serwer.Adres());
    EXPECT_EQ(z.Czekaj(), QByteArray("po przekierowaniu"));
  }
}
