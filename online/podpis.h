// The maker's signature of an update archive: Ed25519 (libsodium), detached,
// over the archive's bytes, carried base64 in the service's answer.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <optional>

namespace tarsel {

inline constexpr std::size_t DlugoscKlucza = 32;
inline constexpr std::size_t DlugoscPodpisu = 64;

// The bytes of a base64 text (spaces around it ignored) when it decodes
// cleanly to exactly dlugosc bytes.
std::optional<QByteArray> OdczytajBase64(const QString& tekst, std::size_t dlugosc);

// Whether podpis (DlugoscPodpisu bytes) signs dane under klucz (DlugoscKlucza
// bytes). Any other length is no valid signature.
bool PodpisPoprawny(QByteArrayView dane, QByteArrayView podpis, QByteArrayView klucz);

}  // namespace tarsel
