// The maker's signing key: an Ed25519 pair (libsodium). The secret half
// lives in a file outside the repository, readable by its owner only; the
// public half is compiled into the game (TARSEL_KLUCZ_PUBLICZNY).
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>

namespace tarsel::wydanie {

struct ParaKluczy {
  QByteArray publiczny;  // 32 bytes
  QByteArray prywatny;   // 64 bytes
};

ParaKluczy NowaPara();

// The secret key's file: the path given, else $TARSEL_KLUCZ_PODPISU, else
// ~/.config/tarsel-sudoku/klucz_podpisu (following XDG_CONFIG_HOME).
std::filesystem::path PlikKlucza(const QString& podany = {});

// Writes the secret key as one base64 line to a new file of mode 0600 (its
// folder made with mode 0700); never over an existing file. An error text,
// empty on success.
QString ZapiszKluczPrywatny(const std::filesystem::path& plik, const QByteArray& prywatny);
std::optional<QByteArray> WczytajKluczPrywatny(const std::filesystem::path& plik);

QByteArray KluczPubliczny(const QByteArray& prywatny);
// The detached signature of dane, 64 bytes.
QByteArray Podpisz(const QByteArray& dane, const QByteArray& prywatny);

}  // namespace tarsel::wydanie
