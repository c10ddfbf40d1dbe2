// The update service's answer: name=value pairs joined by "&", and what the
// game makes of it: an offer of a newer version, or nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>
#include <string_view>

namespace tarsel {

struct OdpowiedzAktualizacji {
  QString wersja;     // the newest version
  QString adres_url;  // the archive's address
  QString rozmiar;    // the archive's size in blocks of 1024 bytes
  QString podpis;     // the archive's signature, base64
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
  QString wersja;  // as received, for the question
  QUrl AdresPliku;
  int RozmiarPliku = DomyslnyRozmiarBlokow;
  QByteArray podpis;  // DlugoscPodpisu bytes
};

// The version to offer the player: only a newer wersja than the fixed
// version, with an archive address (https, or http to loopback) and a
// signature, and only when the player allows updates (flagaAktualizacji).
std::optional<OfertaAktualizacji> Oferta(const OdpowiedzAktualizacji& odpowiedz, std::string_view stalaWersja,
                                         bool flagaAktualizacji);

}  // namespace tarsel
