/*
 * Tests for reading the server's update answer and deciding on an offer.
 * CzytajOdpowiedzAktualizacji splits the text into named fields, and RozmiarWBlokach turns the
 * size field into a number with a default. Oferta accepts an answer only if all of these hold: the
 * version is newer, the address is acceptable, and downloading is allowed. The signed manifest
 * must also verify and name the same version. Manifests are signed with the test key pair so
 * Oferta can verify them with Klucze().publiczny.
 */
#include <gtest/gtest.h>

#include "archiwa_testowe.h"
#include "online/odpowiedz_aktualizacji.h"
#include "online/siec.h"

using namespace tarsel;

namespace {

// A 64-byte filler in base64. 64 is one more than a multiple of 3, so the text ends in "=="
// padding, which the parser must keep although it splits fields on "=".
const QString Podpis = QString(QByteArray(64, '\x5a').toBase64());

// The release day of the running version; a manifest issued before it is stale.
const QDate DzienWydania(2026, 6, 1);

// The signed manifest of version wersja, as "&manifest=...&podpis=...".
QString Podpisany(const char* wersja, QDate dzien = DzienWydania) {
  // Size 4096 and the digest are fixed, and only the version and the issue day vary between
  // manifests.
  const QByteArray tekst =
      TekstManifestu({wersja, 4096, QByteArray(32, '\x01'), QDateTime(dzien, QTime(8, 0), Qt::UTC)});
  return "&manifest=" + QString::fromLatin1(tekst.toBase64()) + "&podpis=" +
         QString::fromLatin1(PodpisTestowy(tekst).toBase64());
}

std::optional<OfertaAktualizacji> OfertaZ(const QString& tresc, bool zgoda = true) {
  return tarsel::Oferta(CzytajOdpowiedzAktualizacji(tresc), {"1.0.3.0", zgoda, Klucze().publiczny, DzienWydania});
}

OdpowiedzAktualizacji Czytaj(const char* tresc) { return CzytajOdpowiedzAktualizacji(TekstOdpowiedzi(tresc)); }

}  // namespace

TEST(OdpowiedzAktualizacji, PolaPoNazwieBezWzgleduNaWielkoscLiter) {
  const struct {
    const char* tresc;
    const char* wersja;
    const char* adres;
    const char* rozmiar;
  } przypadki[] = {
      {"wersja=1.0.4&adres_url=https://s.pl/sud.cab&rozmiar=120", "1.0.4", "https://s.pl/sud.cab", "120"},
      {"WERSJA=1.1&Adres_URL=https://s.pl/a&ROZMIAR=7", "1.1", "https://s.pl/a", "7"},
      {"rozmiar=5\r\nwersja=2\r\nadres_url=https://s.pl/x", "2", "https://s.pl/x", "5"},  // lines as well
      {"  \r\n wersja=3&rozmiar=1 \r\n", "3", "", "1"},  // trimmed at both ends
      {"wersja=1&wersja=2", "1", "", ""},                // the first line of a name
      {"adres_url=https://s.pl/pobierz?plik=sud.cab&wersja=9", "9", "https://s.pl/pobierz?plik=sud.cab", ""},
      // An "&" in the address splits it: the rest is a line of its own.
      {"wersja=9&adres_url=https://s.pl/p?a=1&b=2&rozmiar=3", "9", "https://s.pl/p?a=1", "3"},
      {"wersja =1&adres_url= x", "", " x", ""},  // names are not trimmed, values keep their blanks
      {"", "", "", ""},
      {"to nie jest odpowiedz", "", "", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tresc);
    const OdpowiedzAktualizacji o = Czytaj(p.tresc);
    EXPECT_EQ(o.wersja, p.wersja);
    EXPECT_EQ(o.adres_url, p.adres);
    EXPECT_EQ(o.rozmiar, p.rozmiar);
  }
}

TEST(OdpowiedzAktualizacji, PodpisZDopelnieniemBase64) {
  const QByteArray tresc = "wersja=2&podpis=" + Podpis.toLatin1() + "&rozmiar=1";
  // This checks the padding is really there, so the test covers it.
  ASSERT_TRUE(Podpis.endsWith("=="));
  EXPECT_EQ(CzytajOdpowiedzAktualizacji(TekstOdpowiedzi(tresc)).podpis, Podpis);
}

TEST(OdpowiedzAktualizacji, RozmiarDomyslny10000) {
  const struct {
    const char* rozmiar;
    int bloki;
  } przypadki[] = {{"120", 120}, {" 7 ", 7}, {"", 10000}, {"abc", 10000}, {"12kB", 10000},
                   {"0", 10000}, {"-5", 10000}, {"99999999999", 10000}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rozmiar);
    // Only a positive whole number that fits is taken, with blanks around allowed. "12kB", 0, -5
    // and 99999999999 all fall back to 10000.
    EXPECT_EQ(RozmiarWBlokach(p.rozmiar), p.bloki);
  }
}

TEST(OdpowiedzAktualizacji, ManifestPoNazwie) {
  const QByteArray tresc = "wersja=2&MANIFEST=d2Vyc2ph&podpis=" + Podpis.toLatin1();
  // Field names match without regard to case here too.
  EXPECT_EQ(CzytajOdpowiedzAktualizacji(TekstOdpowiedzi(tresc)).manifest, "d2Vyc2ph");
}

TEST(OdpowiedzAktualizacji, OfertaTylkoNowszejZAdresemPodpisanymManifestemIZgoda) {
  // rozmiar=12 in the answer differs from the manifest's 4096, which lets the last checks tell the
  // two sizes apart.
  const QString dobra = "wersja=1.0.4&adres_url=https://s.pl/sud.cab&rozmiar=12" + Podpisany("1.0.4");
  const struct {
    QString tresc;
    bool zgoda;  // CzyPobieraj
    bool oferta;
  } przypadki[] = {
      {dobra, true, true},
      {dobra, false, false},  // CzyPobieraj 0: no question
      {"wersja=1.0.3&adres_url=https://s.pl/sud.cab" + Podpisany("1.0.3"), true, false},   // not newer
      {"wersja=1.0.4&adres_url=&rozmiar=12" + Podpisany("1.0.4"), true, false},            // empty address
      {"wersja=1.0.4&adres_url=   &rozmiar=12" + Podpisany("1.0.4"), true, false},         // blank address
      {"wersja=1.0.4&rozmiar=12" + Podpisany("1.0.4"), true, false},                      // no address
      {"wersja=1.0.4&adres_url=http://s.pl/sud.cab" + Podpisany("1.0.4"), true, false},    // plain http away
      {"wersja=1.0.4&adres_url=http://127.0.0.1:81/sud.cab" + Podpisany("1.0.4"), true, true},
      {"wersja=1.0.4&adres_url=file:///tmp/sud.cab" + Podpisany("1.0.4"), true, false},
      {"wersja=1.0.4&adres_url=https://s.pl/sud.cab&rozmiar=12", true, false},             // no manifest
      {"wersja=1.0.4&adres_url=https://s.pl/sud.cab&podpis=" + Podpis, true, false},       // a signature only
      {QString(dobra).replace("&podpis=", "&podpis=nie-base64!"), true, false},
      {QString(dobra).left(dobra.indexOf("&podpis=")) + "&podpis=" + QString(QByteArray(63, 'x').toBase64()), true,
       false},
      {QString(dobra).left(dobra.indexOf("&podpis=")) + "&podpis=" + Podpis, true, false},  // not the maker's
      {"wersja=1.0.4&adres_url=https://s.pl/sud.cab" + Podpisany("1.0.2"), true, false},   // another version signed
      {"wersja=1.0.4.0&adres_url=https://s.pl/sud.cab" + Podpisany("1.0.4"), true, false}, // ... if only in form
      {"wersja=1.0.4&adres_url=https://s.pl/sud.cab" + Podpisany("1.0.4", DzienWydania.addDays(-1)), true,
       false},  // issued before this version: stale
  };
  // The cases include http, which is accepted for the loopback address but not for another host,
  // and file:, which is refused.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tresc.toStdString());
    const auto oferta = OfertaZ(p.tresc, p.zgoda);
    // An ASSERT ends the test at the first case that decides wrongly.
    ASSERT_EQ(oferta.has_value(), p.oferta);
  }
  const auto oferta = OfertaZ(dobra);
  ASSERT_TRUE(oferta);
  EXPECT_EQ(oferta->wersja, "1.0.4");
  // The address comes back parsed as a QUrl.
  EXPECT_EQ(oferta->AdresPliku, QUrl("https://s.pl/sud.cab"));
  EXPECT_EQ(oferta->RozmiarPliku, 12);
  EXPECT_EQ(oferta->manifest.wersja, "1.0.4");
  EXPECT_EQ(oferta->manifest.rozmiar, 4096);
  EXPECT_EQ(oferta->manifest.sha256, QByteArray(32, '\x01'));
  const auto bezRozmiaru = OfertaZ("wersja=2&adres_url=https://s.pl/a&rozmiar=duzo" + Podpisany("2"));
  ASSERT_TRUE(bezRozmiaru);
  // The answer's "duzo" is not a number, so RozmiarPliku falls back to 10000 while the offer still
  // stands.
  EXPECT_EQ(bezRozmiaru->RozmiarPliku, 10000);
  EXPECT_EQ(bezRozmiaru->manifest.rozmiar, 4096) << "the signed size is the download's";
}
