// What this build is: the version it reports, the public key of the maker,
// against which a downloaded update is checked, its release day, and whether
// it updates itself at all. All are fixed when the game is built (CMake:
// TARSEL_WERSJA, TARSEL_KLUCZ_PUBLICZNY, TARSEL_DATA_WYDANIA, TARSEL_PACKAGED).
#pragma once

#include <QByteArray>
#include <QDate>
#include <string>

namespace tarsel {

// The version text sent to the update service, e.g. "1.0.3.0".
std::string WersjaProgramu();

// The fixed version, compared with the service's answer: the four numbers
// of the version written "%d.%d.%d.%d".
std::string StalaWersjaProgramu();

// The day this version was released (TARSEL_DATA_WYDANIA): an update answer
// issued before it is stale.
QDate DataWydaniaProgramu();

// The Ed25519 public key, 32 bytes; empty when the build's key is not one.
QByteArray KluczWydania();

// False in a packaged build: the system's package manager brings its new
// versions, so it neither asks the update service nor replaces itself.
bool AktualizujeSieSama();

}  // namespace tarsel
