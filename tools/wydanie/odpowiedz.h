// The update answer of a release: the archive's manifest (its version, size,
// SHA-256 and the time of issue) signed with the maker's secret key, carried
// with the fields the game reads.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "online/manifest.h"

namespace tarsel::wydanie {

// The manifest of the archive's bytes; wydano is taken to the second, UTC.
ManifestAktualizacji ManifestArchiwum(const QByteArray& archiwum, const QString& wersja, const QDateTime& wydano);

// "wersja=...&adres_url=...&rozmiar=<blocks of 1024 bytes>&manifest=<base64>
// &podpis=<base64>\n", the manifest signed with prywatny.
QByteArray OdpowiedzAktualizacji(const ManifestAktualizacji& manifest, const QString& adres,
                                 const QByteArray& prywatny);

}  // namespace tarsel::wydanie
