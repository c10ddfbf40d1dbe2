// The update service's answer: name=value pairs joined by "&", and what the
// game makes of it: an offer of a newer version, or nothing.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QUrl>
#include <optional>
#include <string_view>

#include "online/manifest.h"

namespace tarsel {

struct OdpowiedzAktualizacji {
  QString wersja;     // the newest version
  QString adres_url;  // the archive's address
  QString rozmiar;    // the archive's size in blocks of 1024 bytes
  QString podpis;     // the signature of manifest, base64
  QString manifest;   // the signed description of the update, base64 (manifest.h)
};

// Every "&" becomes a line break; each line is a name, "=" and a value (the
// rest of the line). Names match without regard to case, the first line of
// a name counts, a missing name gives an empty value.
OdpowiedzAktualizacji CzytajOdpowiedzAktualizacji(const QString& tekst);

inline constexpr int DomyslnyRozmiarBlokow = 10000;

// rozmiar read as a positive decimal integer; DomyslnyRozmiarBlokow when it
// is empty, not a number or not positive.
int RozmiarWBlokach(const QString& rozmiar);

struct OfertaAktualizacji {
  QString wersja;  // as received, for the question: the signed version
  QUrl AdresPliku;
  int RozmiarPliku = DomyslnyRozmiarBlokow;  // for the progress bar only
  ManifestAktualizacji manifest;            // what the archive must be
};

// What the running program brings to an answer.
struct WarunkiOferty {
  std::string_view stalaWersja;  // its fixed version
  bool flagaAktualizacji;        // the player allows updates
  QByteArrayView klucz;          // the maker's public key
  QDate dataWydania;             // the day it was released
};

// The version to offer the player: only a newer wersja than the fixed
// version, with an archive address (https, or http to loopback), and only
// when the player allows updates; and only with a manifest signed by the
// maker that names that very version and was issued no earlier than the
// running version's release day (an older answer is stale). Anything else
// is no offer.
std::optional<OfertaAktualizacji> Oferta(const OdpowiedzAktualizacji& odpowiedz, const WarunkiOferty& warunki);

}  // namespace tarsel
