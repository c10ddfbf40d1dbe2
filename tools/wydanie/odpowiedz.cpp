/*
 * Builds a release's update answer: ManifestArchiwum fixes the version, byte size, SHA-256 and
 * issue time, and OdpowiedzAktualizacji turns it into text with TekstManifestu, signs exactly
 * those bytes and carries both, base64, in one query-string line.
 */
#include "odpowiedz.h"

#include <QCryptographicHash>

#include "klucze.h"

namespace tarsel::wydanie {

ManifestAktualizacji ManifestArchiwum(const QByteArray& archiwum, const QString& wersja, const QDateTime& wydano) {
  QDateTime czas = wydano.toUTC();
  // Rebuilding the time from hour, minute and second drops milliseconds, e.g. 12:34:56.789 becomes
  // 12:34:56.
  czas.setTime(QTime(czas.time().hour(), czas.time().minute(), czas.time().second()));
  return {wersja, archiwum.size(), QCryptographicHash::hash(archiwum, QCryptographicHash::Sha256), czas};
}

QByteArray OdpowiedzAktualizacji(const ManifestAktualizacji& manifest, const QString& adres,
                                 const QByteArray& prywatny) {
  const QByteArray tekst = TekstManifestu(manifest);
  // The size is rounded up to whole KiB: 1 byte gives 1, 1024 gives 1, 1025 gives 2.
  return "wersja=" + manifest.wersja.toUtf8() + "&adres_url=" + adres.toUtf8() +
         "&rozmiar=" + QByteArray::number((manifest.rozmiar + 1023) / 1024) + "&manifest=" + tekst.toBase64() +
         "&podpis=" + Podpisz(tekst, prywatny).toBase64() + "\n";
}

}  // namespace tarsel::wydanie
