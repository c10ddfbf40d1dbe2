// The signed description of an update: the version it brings, the archive's
// size and SHA-256, and the day it was issued. The release tool writes it,
// the service's answer carries it (base64) with its Ed25519 signature, and
// the game trusts nothing of an update that this text does not say.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>

namespace tarsel {

inline constexpr qint64 NajwiekszeArchiwum = qint64(1) << 30;

struct ManifestAktualizacji {
  QString wersja;     // dotted decimal numbers
  qint64 rozmiar = 0; // the archive's bytes, 1 to NajwiekszeArchiwum
  QByteArray sha256;  // the archive's SHA-256, 32 bytes
  QDateTime wydano;   // when the release tool issued it, UTC, to the second
};

// "wersja=...\nrozmiar=...\nsha256=<hex>\nwydano=<yyyy-MM-ddTHH:mm:ssZ>\n":
// the bytes that are signed.
QByteArray TekstManifestu(const ManifestAktualizacji& manifest);

// The manifest of exactly that form, its values checked; nullopt otherwise.
std::optional<ManifestAktualizacji> CzytajManifest(QByteArrayView tekst);

// The manifest carried in an answer: tekst base64, podpis its signature
// (base64) under klucz. nullopt unless both decode, the signature is good
// and the manifest reads.
std::optional<ManifestAktualizacji> PodpisanyManifest(const QString& tekst, const QString& podpis,
                                                      QByteArrayView klucz);

// Whether archiwum has the manifest's size and SHA-256.
bool ZgodneZManifestem(QByteArrayView archiwum, const ManifestAktualizacji& manifest);

}  // namespace tarsel
