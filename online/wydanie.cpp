/*
 * Turns the build's compile definitions into values: the version as written and normalised, the
 * release day parsed as ISO text, and the public key decoded from base64.
 */
#include "online/wydanie.h"

#include <QString>
#include <QStringList>

#include "online/podpis.h"

namespace tarsel {

std::string WersjaProgramu() { return TARSEL_WERSJA; }

std::string StalaWersjaProgramu() {
  QStringList pola;
  // toUShort drops leading zeros, so "01.2" becomes "1.2"; a field that is not a number in range
  // becomes 0.
  for (const QString& pole : QString::fromLatin1(TARSEL_WERSJA).split(QLatin1Char('.')))
    pola << QString::number(pole.toUShort());
  return pola.join(QLatin1Char('.')).toStdString();
}

QDate DataWydaniaProgramu() { return QDate::fromString(QStringLiteral(TARSEL_DATA_WYDANIA), Qt::ISODate); }

// When decoding gives no value the key is an empty array.
QByteArray KluczWydania() { return OdczytajBase64(QStringLiteral(TARSEL_KLUCZ_PUBLICZNY), DlugoscKlucza).value_or(QByteArray()); }

bool AktualizujeSieSama() { return !TARSEL_PACKAGED; }

}  // namespace tarsel
