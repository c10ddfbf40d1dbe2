/*
 * Turns the update service's raw answer into named fields and decides whether they make an offer.
 * Reading is lenient: unknown or repeated names are ignored. Oferta applies its checks in order: a
 * newer version, an address, updates allowed, an allowed address, a good signature, the same
 * version in the manifest, and a recent enough issue date. It builds the offer only if all of them
 * pass.
 */
#include "online/odpowiedz_aktualizacji.h"

#include <QRegularExpression>
#include <QStringList>

#include "data/adres_serwisu.h"
#include "online/siec.h"
#include "online/wersja.h"

namespace tarsel {

OdpowiedzAktualizacji CzytajOdpowiedzAktualizacji(const QString& tekst) {
  // "&" and the line ends found by KoniecLinii() separate pairs alike, so "wersja=2&rozmiar=9" and
  // one pair per line read the same.
  const QStringList linie = QString(tekst).replace(QLatin1Char('&'), QLatin1Char('\n')).split(KoniecLinii());
  const auto wartosc = [&](QLatin1StringView nazwa) {
    for (const QString& linia : linie) {
      const qsizetype rowna = linia.indexOf(QLatin1Char('='));
      // Only the first "=" splits, so a base64 value ending in "==" keeps its padding.
      if (rowna >= 0 && linia.left(rowna).compare(nazwa, Qt::CaseInsensitive) == 0) return linia.mid(rowna + 1);
    }
    return QString();
  };
  return {wartosc(QLatin1StringView("wersja")), wartosc(QLatin1StringView("adres_url")),
          wartosc(QLatin1StringView("rozmiar")), wartosc(QLatin1StringView("podpis")),
          wartosc(QLatin1StringView("manifest"))};
}

int RozmiarWBlokach(const QString& rozmiar) {
  bool ok = false;
  // Surrounding blanks are ignored; "0", "-5" or "abc" all give DomyslnyRozmiarBlokow.
  const int n = rozmiar.trimmed().toInt(&ok, 10);
  return ok && n > 0 ? n : DomyslnyRozmiarBlokow;
}

std::optional<OfertaAktualizacji> Oferta(const OdpowiedzAktualizacji& odpowiedz, const WarunkiOferty& w) {
  const QString wersja = odpowiedz.wersja.trimmed();
  // The cheap checks come before the signature is verified.
  if (!CzyNowsza(wersja.toStdString(), w.stalaWersja)) return std::nullopt;
  const QString adres = odpowiedz.adres_url.trimmed();
  if (adres.isEmpty() || !w.flagaAktualizacji) return std::nullopt;
  if (!AdresDozwolony(adres.toStdString())) return std::nullopt;
  auto manifest = PodpisanyManifest(odpowiedz.manifest, odpowiedz.podpis, w.klucz);
  if (!manifest || manifest->wersja != wersja) return std::nullopt;
  // A manifest issued before midnight UTC of the running version's release day is stale; one
  // issued later that same day passes.
  if (w.dataWydania.isValid() && manifest->wydano < QDateTime(w.dataWydania, QTime(0, 0), Qt::UTC))
    return std::nullopt;
  // The offer keeps the answer's untrimmed version; the checks above used the trimmed one. The
  // address is parsed in strict mode.
  return OfertaAktualizacji{odpowiedz.wersja, QUrl(adres, QUrl::StrictMode), RozmiarWBlokach(odpowiedz.rozmiar),
                            std::move(*manifest)};
}

}  // namespace tarsel
