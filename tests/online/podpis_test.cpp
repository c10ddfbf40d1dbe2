/*
 * Checks that a signature passes only for the test key over exactly the signed bytes, and that
 * base64 text is read only when it decodes to the requested number of bytes.
 */
#include <gtest/gtest.h>

#include "archiwa_testowe.h"
#include "online/podpis.h"

using namespace tarsel;

TEST(Podpis, TylkoPodpisKluczaNadTymiBajtami) {
  const QByteArray dane = "archiwum aktualizacji";
  const QByteArray dobry = PodpisTestowy(dane);
  QByteArray zmieniony = dobry;
  // Flipping one bit of one byte must be enough to reject the signature.
  zmieniony[10] = static_cast<char>(zmieniony[10] ^ 1);
  QByteArray inneDane = dane;
  inneDane[0] = 'A';
  const QByteArray obcyKlucz = QByteArray(32, '\x11');
  EXPECT_TRUE(PodpisPoprawny(dane, dobry, Klucze().publiczny));
  EXPECT_FALSE(PodpisPoprawny(dane, zmieniony, Klucze().publiczny));
  EXPECT_FALSE(PodpisPoprawny(inneDane, dobry, Klucze().publiczny));
  EXPECT_FALSE(PodpisPoprawny(dane, dobry, obcyKlucz));
  EXPECT_FALSE(PodpisPoprawny(dane, dobry.left(63), Klucze().publiczny));
  EXPECT_FALSE(PodpisPoprawny(dane, {}, Klucze().publiczny));
  EXPECT_FALSE(PodpisPoprawny(dane, dobry, {}));
  EXPECT_FALSE(PodpisPoprawny(dane, QByteArray(64, '\0'), Klucze().publiczny));
}

TEST(Podpis, Base64OZadanejDlugosci) {
  const QByteArray bajty(64, '\x7f');
  EXPECT_EQ(OdczytajBase64(bajty.toBase64(), 64), bajty);
  EXPECT_EQ(OdczytajBase64(" " + bajty.toBase64() + "\r\n", 64), bajty);
  EXPECT_FALSE(OdczytajBase64(bajty.toBase64(), 32));
  // 64 bytes encode to 88 characters ending in "=="; dropping those two still gives 64 bytes, but
  // dropping four leaves 84 characters, only 63 bytes, so that read fails.
  EXPECT_EQ(OdczytajBase64(bajty.toBase64().chopped(2), 64), bajty) << "without its padding";
  EXPECT_FALSE(OdczytajBase64(bajty.toBase64().chopped(4), 64));
  EXPECT_FALSE(OdczytajBase64("ab$d" + bajty.toBase64(), 64));
  EXPECT_FALSE(OdczytajBase64("", 64));
  EXPECT_FALSE(OdczytajBase64(QString::fromUtf8("zażółć"), 64));
}
