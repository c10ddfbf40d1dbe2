/*
 * Tests for the update manifest. TekstManifestu writes a manifest as four key=value lines in a
 * fixed order, and CzytajManifest accepts only that exact form. PodpisanyManifest decodes the
 * base64 text and signature and checks them against a public key. ZgodneZManifestem compares a
 * download's size and SHA-256 with the manifest. Signatures come from the process-wide test key
 * pair.
 */
#include <gtest/gtest.h>

#include "archiwa_testowe.h"
#include <QCryptographicHash>

#include "online/manifest.h"

using namespace tarsel;

namespace {

// A 32-byte filler, the length of a SHA-256 digest; its content carries no meaning.
const QByteArray HashPrzykladu(32, '\xab');

ManifestAktualizacji PrzykladManifestu() {
  return {"1.0.4.0", 123456, HashPrzykladu, QDateTime(QDate(2026, 12, 15), QTime(10, 41, 34), Qt::UTC)};
}

// This is the one accepted form: keys in this order, lowercase hex digest, a UTC time with a Z
// suffix and no fraction, and each line ending in a single newline.
const QByteArray TekstManifestuPrzykladu = "wersja=1.0.4.0\nrozmiar=123456\nsha256=" + HashPrzykladu.toHex() +
                                  "\nwydano=2026-12-15T10:41:34Z\n";

}  // namespace

TEST(Manifest, TekstIOdczyt) {
  EXPECT_EQ(TekstManifestu(PrzykladManifestu()), TekstManifestuPrzykladu);
  const auto m = CzytajManifest(TekstManifestuPrzykladu);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->wersja, "1.0.4.0");
  EXPECT_EQ(m->rozmiar, 123456);
  EXPECT_EQ(m->sha256, HashPrzykladu);
  EXPECT_EQ(m->wydano, PrzykladManifestu().wydano);
  // The time read back must itself be in UTC, not only equal as an instant.
  EXPECT_EQ(m->wydano.timeSpec(), Qt::UTC);
}

// Only the one form is read: whatever else the text says is no manifest.
TEST(Manifest, TylkoJednaPostac) {
  const QByteArray h = HashPrzykladu.toHex();
  const QByteArray przypadki[] = {
      "",
      TekstManifestuPrzykladu.chopped(1),                                            // the last line unfinished
      QByteArray(TekstManifestuPrzykladu).replace("\n", "\r\n"),                      // other line ends
      TekstManifestuPrzykladu + "dodatek=1\n",                                        // a line more
      "rozmiar=123456\nwersja=1.0.4.0\nsha256=" + h + "\nwydano=2026-12-15T10:41:34Z\n",  // another order
      QByteArray(TekstManifestuPrzykladu).replace("wersja=1.0.4.0", "wersja=1..4"),
      QByteArray(TekstManifestuPrzykladu).replace("wersja=1.0.4.0", "wersja=1.0.4a"),
      QByteArray(TekstManifestuPrzykladu).replace("wersja=1.0.4.0", "wersja="),
      QByteArray(TekstManifestuPrzykladu).replace("wersja=1.0.4.0", "wersja= 1.0.4.0"),
      QByteArray(TekstManifestuPrzykladu).replace("rozmiar=123456", "rozmiar=0"),
      QByteArray(TekstManifestuPrzykladu).replace("rozmiar=123456", "rozmiar=-5"),
      QByteArray(TekstManifestuPrzykladu).replace("rozmiar=123456", "rozmiar=0123456"),
      QByteArray(TekstManifestuPrzykladu).replace("rozmiar=123456", "rozmiar=1073741825"),  // over 1 GiB
      QByteArray(TekstManifestuPrzykladu).replace("rozmiar=123456", "rozmiar=99999999999999999999"),
      QByteArray(TekstManifestuPrzykladu).replace(h, h.toUpper()),
      QByteArray(TekstManifestuPrzykladu).replace(h, h.chopped(2)),
      QByteArray(TekstManifestuPrzykladu).replace("2026-12-15T10:41:34Z", "2026-12-15T11:41:34+01:00"),
      QByteArray(TekstManifestuPrzykladu).replace("2026-12-15T10:41:34Z", "2026-12-15T10:41:34"),
      QByteArray(TekstManifestuPrzykladu).replace("2026-12-15T10:41:34Z", "2026-12-15T10:41:34.500Z"),
      QByteArray(TekstManifestuPrzykladu).replace("2026-12-15T10:41:34Z", "2026-13-15T10:41:34Z"),
      QByteArray(TekstManifestuPrzykladu).replace("2026-12-15T10:41:34Z", "wczoraj"),
  };
  for (const QByteArray& tekst : przypadki) {
    SCOPED_TRACE(tekst.toStdString());
    EXPECT_FALSE(CzytajManifest(tekst));
  }
  // 1073741824 bytes is exactly 1 GiB and passes, while one byte more is refused above, so the
  // size limit includes the limit itself.
  EXPECT_TRUE(CzytajManifest(QByteArray(TekstManifestuPrzykladu).replace("rozmiar=123456", "rozmiar=1073741824")));
}

TEST(Manifest, TylkoPodpisanyKluczemWydawcy) {
  const QByteArray tekst = TekstManifestu(PrzykladManifestu());
  const QString b64 = QString::fromLatin1(tekst.toBase64());
  // Both the manifest and its signature travel as base64 text.
  const QString podpis = QString::fromLatin1(PodpisTestowy(tekst).toBase64());
  const auto dobry = PodpisanyManifest(b64, podpis, Klucze().publiczny);
  ASSERT_TRUE(dobry);
  EXPECT_EQ(TekstManifestu(*dobry), tekst);
  // Blanks around the manifest's base64 are ignored.
  EXPECT_TRUE(PodpisanyManifest(" " + b64 + " ", podpis, Klucze().publiczny)) << "blanks around are no matter";

  const QByteArray inny = TekstManifestu({"1.0.9.0", 123456, HashPrzykladu, PrzykladManifestu().wydano});
  const struct {
    const char* opis;
    QString manifest, podpis;
  } przypadki[] = {
      {"no signature", b64, ""},
      {"no manifest", "", podpis},
      {"the signature of another manifest", QString::fromLatin1(inny.toBase64()), podpis},
      {"signed but no manifest", QString::fromLatin1(QByteArray("wersja=9").toBase64()),
       QString::fromLatin1(PodpisTestowy("wersja=9").toBase64())},
      {"not base64", "!!" + b64, podpis},
      {"a signature too short", b64, QString::fromLatin1(PodpisTestowy(tekst).left(63).toBase64())},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    EXPECT_FALSE(PodpisanyManifest(p.manifest, p.podpis, Klucze().publiczny));
  }
  // A key of the right length but another value must refuse the good pair.
  EXPECT_FALSE(PodpisanyManifest(b64, podpis, QByteArray(32, '\x11'))) << "another key";
}

TEST(Manifest, ArchiwumZgodneCoDoBajtu) {
  const QByteArray archiwum = "bajty archiwum";
  ManifestAktualizacji m = PrzykladManifestu();
  // Size and digest are taken from the real bytes.
  m.rozmiar = archiwum.size();
  m.sha256 = QCryptographicHash::hash(archiwum, QCryptographicHash::Sha256);
  EXPECT_TRUE(ZgodneZManifestem(archiwum, m));
  QByteArray zmienione = archiwum;
  zmienione[3] = 'X';
  // Changing a byte keeps the size, so only the digest can catch it.
  EXPECT_FALSE(ZgodneZManifestem(zmienione, m));
  // Appending or dropping a byte changes the size as well.
  EXPECT_FALSE(ZgodneZManifestem(archiwum + "!", m));
  EXPECT_FALSE(ZgodneZManifestem(archiwum.chopped(1), m));
}
