/*
 * Decodes fixed-length base64 values and checks detached Ed25519 signatures with libsodium,
 * checking the lengths before any bytes reach the library.
 */
#include "online/podpis.h"

#include <sodium.h>

namespace tarsel {

std::optional<QByteArray> OdczytajBase64(const QString& tekst, std::size_t dlugosc) {
  // With AbortOnBase64DecodingErrors, any invalid character fails the decode instead of being
  // skipped.
  const auto wynik = QByteArray::fromBase64Encoding(tekst.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!wynik || static_cast<std::size_t>(wynik.decoded.size()) != dlugosc) return std::nullopt;
  return wynik.decoded;
}

bool PodpisPoprawny(QByteArrayView dane, QByteArrayView podpis, QByteArrayView klucz) {
  if (static_cast<std::size_t>(podpis.size()) != crypto_sign_BYTES ||
      static_cast<std::size_t>(klucz.size()) != crypto_sign_PUBLICKEYBYTES)
    return false;
  // sodium_init returns 0 or 1 once the library is ready, so it can run on every call; a negative
  // value means the library cannot be used.
  if (sodium_init() < 0) return false;
  const auto* d = reinterpret_cast<const unsigned char*>(dane.data());
  return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(podpis.data()), d,
                                     static_cast<unsigned long long>(dane.size()),
                                     reinterpret_cast<const unsigned char*>(klucz.data())) == 0;
}

}  // namespace tarsel
