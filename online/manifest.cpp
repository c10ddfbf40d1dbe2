/*
 * Writes and reads the signed update manifest as four "name=value" lines in a fixed order, and
 * checks a downloaded archive against it. PodpisanyManifest decodes the base64 text and signature
 * and verifies the signature before CzytajManifest parses anything. CzytajManifest accepts a text
 * only if TekstManifestu, writing the parsed values back, gives the very same bytes, so each
 * manifest has exactly one accepted form. ZgodneZManifestem then ties the archive bytes to the
 * manifest's size and hash.
 */
#include "online/manifest.h"

#include <QCryptographicHash>
#include <QList>
#include <QRegularExpression>

#include "online/podpis.h"

namespace tarsel {

namespace {

// A size guard applied before the text is split or matched.
constexpr qsizetype NajdluzszyManifest = 1024;
// Field order shared by the writer and the reader: a text with the same fields in another order is
// refused.
constexpr const char* PolaManifestu[] = {"wersja", "rozmiar", "sha256", "wydano"};

bool Pasuje(const char* wzor, const QString& tekst) {
  return QRegularExpression(QString::fromLatin1(wzor)).match(tekst).hasMatch();
}

}  // namespace

// The hash goes out as lowercase hex, and the date in UTC without fractions, which is the form the
// reader's checks and round trip expect.
QByteArray TekstManifestu(const ManifestAktualizacji& m) {
  const QString wartosci[] = {m.wersja, QString::number(m.rozmiar), QString::fromLatin1(m.sha256.toHex()),
                              m.wydano.toUTC().toString(Qt::ISODate)};
  QByteArray tekst;
  for (std::size_t i = 0; i < std::size(PolaManifestu); ++i) tekst += QByteArray(PolaManifestu[i]) + '=' + wartosci[i].toUtf8() + '\n';
  return tekst;
}

std::optional<ManifestAktualizacji> CzytajManifest(QByteArrayView tekst) {
  // The final newline is required and chopped before splitting, so "a\nb\nc\nd\n" gives four lines
  // and not a fifth empty one.
  if (tekst.size() > NajdluzszyManifest || !tekst.endsWith('\n')) return std::nullopt;
  const QList<QByteArray> linie = tekst.chopped(1).toByteArray().split('\n');
  if (linie.size() != qsizetype(std::size(PolaManifestu))) return std::nullopt;
  QString w[std::size(PolaManifestu)];
  for (std::size_t i = 0; i < std::size(PolaManifestu); ++i) {
    const QByteArray przedrostek = QByteArray(PolaManifestu[i]) + '=';
    if (!linie[qsizetype(i)].startsWith(przedrostek)) return std::nullopt;
    w[i] = QString::fromLatin1(linie[qsizetype(i)].mid(przedrostek.size()));
  }
  // Version: dot-separated groups of 1 to 9 digits. Size: positive with no leading zero. Hash:
  // exactly 64 lowercase hex digits; uppercase fails here.
  if (!Pasuje("^[0-9]{1,9}(\\.[0-9]{1,9})*$", w[0]) || !Pasuje("^[1-9][0-9]{0,18}$", w[1]) ||
      !Pasuje("^[0-9a-f]{64}$", w[2]))
    return std::nullopt;
  ManifestAktualizacji m;
  m.wersja = w[0];
  m.rozmiar = w[1].toLongLong();
  // A size such as 2000000000 passes the pattern but is over the 1 GiB limit.
  if (m.rozmiar > NajwiekszeArchiwum) return std::nullopt;
  m.sha256 = QByteArray::fromHex(w[2].toLatin1());
  m.wydano = QDateTime::fromString(w[3], Qt::ISODate);
  // The round trip refuses any text that differs from its canonical form, such as a time with an
  // offset or fractional seconds, or a size too large for qint64 that reads back as 0.
  if (!m.wydano.isValid() || m.wydano.timeSpec() != Qt::UTC || TekstManifestu(m) != tekst) return std::nullopt;
  return m;
}

std::optional<ManifestAktualizacji> PodpisanyManifest(const QString& tekst, const QString& podpis,
                                                      QByteArrayView klucz) {
  // Surrounding whitespace is trimmed; any other character outside base64 makes the decoding fail.
  const auto bajty = QByteArray::fromBase64Encoding(tekst.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  const auto podpisu = OdczytajBase64(podpis, DlugoscPodpisu);
  // The signature is checked on the decoded bytes before any of them is parsed; an empty text is
  // refused.
  if (!bajty || bajty.decoded.isEmpty() || !podpisu || !PodpisPoprawny(bajty.decoded, *podpisu, klucz))
    return std::nullopt;
  return CzytajManifest(bajty.decoded);
}

bool ZgodneZManifestem(QByteArrayView archiwum, const ManifestAktualizacji& m) {
  // The size is compared first, so an archive of the wrong length is never hashed.
  return archiwum.size() == m.rozmiar && QCryptographicHash::hash(archiwum, QCryptographicHash::Sha256) == m.sha256;
}

}  // namespace tarsel
