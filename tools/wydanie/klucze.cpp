/*
 * Wraps libsodium's Ed25519 routines for the release tool: making a key pair, finding, storing and
 * loading the secret key, deriving its public half and signing. Every function here that calls a
 * key or signing routine first runs Sodium, which stops the process if the library cannot start.
 * The secret key travels as raw bytes in a QByteArray and sits on disk as one base64 line, which
 * WczytajKluczPrywatny trims and decodes strictly.
 */
#include "klucze.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>
#include <cstring>

namespace tarsel::wydanie {

namespace fs = std::filesystem;

namespace {

// A view of the bytes as the unsigned pointer libsodium takes, with no copy.
const unsigned char* U(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }

// sodium_init returns 1 when already started, so calling this before each operation is harmless.
void Sodium() {
  if (sodium_init() < 0) qFatal("libsodium cannot start");
}

}  // namespace

ParaKluczy NowaPara() {
  Sodium();
  // The buffers are sized first because crypto_sign_keypair writes into them in place.
  ParaKluczy para{QByteArray(crypto_sign_PUBLICKEYBYTES, '\0'), QByteArray(crypto_sign_SECRETKEYBYTES, '\0')};
  crypto_sign_keypair(reinterpret_cast<unsigned char*>(para.publiczny.data()),
                      reinterpret_cast<unsigned char*>(para.prywatny.data()));
  return para;
}

// An empty argument or an empty environment variable counts as not given and falls through to the
// next choice.
fs::path PlikKlucza(const QString& podany) {
  if (!podany.isEmpty()) return podany.toStdString();
  const QByteArray zmienna = qgetenv("TARSEL_KLUCZ_PODPISU");
  if (!zmienna.isEmpty()) return zmienna.toStdString();
  return fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString()) /
         "tarsel-sudoku" / "klucz_podpisu";
}

QString ZapiszKluczPrywatny(const fs::path& plik, const QByteArray& prywatny) {
  // Only a missing folder is made and set to owner-only; an existing folder keeps its mode.
  if (plik.has_parent_path() && !fs::exists(plik.parent_path())) {
    std::error_code ec;
    fs::create_directories(plik.parent_path(), ec);
    if (ec) return QString::fromStdString(ec.message());
    fs::permissions(plik.parent_path(), fs::perms::owner_all, ec);
  }
  // O_EXCL makes an existing file an error instead of overwriting it, and O_NOFOLLOW refuses a
  // link as the last path part.
  const int fd = ::open(plik.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
  const QByteArray linia = prywatny.toBase64() + '\n';
  // A short write counts as failure, not only a -1.
  const bool zapisane = ::write(fd, linia.constData(), static_cast<size_t>(linia.size())) == linia.size();
  // fsync runs before close so success is reported only once the key is on disk.
  const bool zamkniete = ::fsync(fd) == 0 && ::close(fd) == 0;
  return zapisane && zamkniete ? QString() : QStringLiteral("write failed");
}

std::optional<QByteArray> WczytajKluczPrywatny(const fs::path& plik) {
  QFile f(QString::fromStdString(plik.string()));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  // trimmed drops the newline written by ZapiszKluczPrywatny; any other stray character aborts
  // decoding.
  const auto klucz = QByteArray::fromBase64Encoding(f.readAll().trimmed(), QByteArray::AbortOnBase64DecodingErrors);
  if (!klucz || klucz.decoded.size() != crypto_sign_SECRETKEYBYTES) return std::nullopt;
  return klucz.decoded;
}

// libsodium's secret key holds the public key in its second half, which sk_to_pk copies out;
// prywatny must be the 64-byte form.
QByteArray KluczPubliczny(const QByteArray& prywatny) {
  Sodium();
  QByteArray publiczny(crypto_sign_PUBLICKEYBYTES, '\0');
  crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(publiczny.data()), U(prywatny));
  return publiczny;
}

// The signature is detached, so only its 64 bytes come back and the signed-length output is not
// needed.
QByteArray Podpisz(const QByteArray& dane, const QByteArray& prywatny) {
  Sodium();
  QByteArray podpis(crypto_sign_BYTES, '\0');
  crypto_sign_detached(reinterpret_cast<unsigned char*>(podpis.data()), nullptr, U(dane),
                       static_cast<unsigned long long>(dane.size()), U(prywatny));
  return podpis;
}

}  // namespace tarsel::wydanie
