/*
 * Splits the news service's "^"-separated answer and builds StanWiadomosci from it. Item 1 is the
 * message number, item 2 asks for it to be shown at start, and items 3 and 4 give the window's
 * width and height. CzytajKomunikat against the data folder tells an unseen message from one
 * already shown.
 */
#include "online/odpowiedz_wiadomosci.h"

#include "data/ustawienia.h"
#include "online/siec.h"

namespace tarsel {

namespace {

std::optional<int> Liczba(const QString& tekst) {
  bool ok = false;
  const int n = tekst.toInt(&ok, 10);
  return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

QStringList ElementyWiadomosci(const QString& tekst) {
  const qsizetype znacznik = tekst.indexOf(QLatin1String("^#^"));
  // Cutting at the second "^" of the marker keeps a leading "^", so "x^#^N=5^S=1" gives "", "N=5",
  // "S=1", and item 0 is empty.
  return (znacznik >= 0 ? tekst.mid(znacznik + 2) : tekst).split(QLatin1Char('^'));
}

// "a=b=c" gives "b"; an item without "=" gives an empty value.
QString WartoscElementu(const QString& element) { return element.section(QLatin1Char('='), 1, 1).trimmed(); }

StanWiadomosci SprawdzWiadomosci(const std::optional<QByteArray>& odpowiedz,
                                 const std::filesystem::path& folderDanych) {
  StanWiadomosci stan;
  if (!odpowiedz) return stan;
  const QStringList elementy = ElementyWiadomosci(TekstOdpowiedzi(*odpowiedz));
  // At least three items are needed, so both item 1 and item 2 exist.
  if (elementy.size() > 2) {
    const auto numer = Liczba(WartoscElementu(elementy[1]));
    if (numer) {
      stan.Numer = *numer;  // one already seen is still the message on offer
      // A result of 0 counts as unseen; only then can the message be flagged new or shown at
      // start.
      if (CzytajKomunikat(folderDanych, *numer) == 0) {
        stan.NowyKomunikat = true;
        stan.PokazNaStarcie = WartoscElementu(elementy[2]) == QLatin1String("1");
      }
    }
  }
  // Width and height are read only when both items 3 and 4 exist.
  if (elementy.size() > 4) {
    const auto szerokosc = Liczba(WartoscElementu(elementy[3]));
    const auto wysokosc = Liczba(WartoscElementu(elementy[4]));
    // A zero, a negative or an unreadable number keeps the default size.
    if (szerokosc && *szerokosc > 0) stan.Szerokosc = *szerokosc;
    if (wysokosc && *wysokosc > 0) stan.Wysokosc = *wysokosc;
  }
  return stan;
}

}  // namespace tarsel
