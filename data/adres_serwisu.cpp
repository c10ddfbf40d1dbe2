/*
 * Checks service addresses with QUrl in strict mode and builds the game's request addresses on a
 * checked base. WczytajAdresSerwisu reads the setting, passes it through SprawdzonyAdresSerwisu,
 * and falls back to the default when it is absent or refused. Each builder appends its path
 * straight to the base, which works because the checked base ends in '/'.
 */
#include "data/adres_serwisu.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include "formaty/ini.h"

namespace tarsel {

namespace {

// localhost, ::1 or an IPv4 address of 127.0.0.0/8.
bool HostPetli(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == QLatin1String("::1")) return true;
  const QStringList czesci = host.split(QLatin1Char('.'));
  if (czesci.size() != 4 || czesci[0] != QLatin1String("127")) return false;
  for (const QString& c : czesci) {
    bool ok = false;
    const int n = c.toInt(&ok);
    // An empty part fails toInt; the length limit refuses a padded part such as "0127", which
    // toInt would read as 127.
    if (!ok || n < 0 || n > 255 || c.size() > 3) return false;
  }
  return true;
}

QUrl Adres(std::string_view adres) {
  return QUrl(QString::fromUtf8(adres.data(), static_cast<qsizetype>(adres.size())), QUrl::StrictMode);
}

bool Dozwolony(const QUrl& url) {
  // An address with user information, or one with no host, is refused whatever its scheme.
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return false;
  const QString schemat = url.scheme().toLower();
  return schemat == QLatin1String("https") || (schemat == QLatin1String("http") && HostPetli(url.host()));
}

}  // namespace

bool AdresDozwolony(std::string_view adres) { return Dozwolony(Adres(adres)); }

std::string SprawdzonyAdresSerwisu(std::string_view adres) {
  const QUrl url = Adres(adres);
  // A query or fragment is refused because the builders append paths and queries of their own to
  // the base.
  if (!Dozwolony(url) || url.hasQuery() || url.hasFragment()) return {};
  std::string wynik = url.toString(QUrl::FullyEncoded).toStdString();
  if (!wynik.ends_with('/')) wynik += '/';
  return wynik;
}

std::string WczytajAdresSerwisu(const std::filesystem::path& folderDanych) {
  const auto ini = PlikIni::Wczytaj(folderDanych / "settings.ini");
  const auto adres = ini ? ini->Wartosc("Serwis", "Adres") : std::nullopt;
  std::string sprawdzony = adres ? SprawdzonyAdresSerwisu(*adres) : std::string();
  return sprawdzony.empty() ? std::string(DomyslnyAdresSerwisu) : sprawdzony;
}

std::string AdresStronyProgramow(std::string_view baza) {
  return std::string(baza) + "programy/?rodz=za_revo&typ=none&dla=all";
}

std::string AdresZapytaniaAktualizacji(std::string_view baza, std::string_view wersja) {
  // The version is percent-encoded so that characters such as '&' or spaces cannot change the
  // query's keys.
  const QByteArray wer = QUrl::toPercentEncoding(QString::fromUtf8(wersja.data(), static_cast<qsizetype>(wersja.size())));
  return std::string(baza) + "usage/komunikacja/zr-online/?wer=" + wer.toStdString() +
         "&rodz=VORUDA_VUDI&typ=VORUDA_VUDI&task=3";
}

std::string AdresZapytaniaWiadomosci(std::string_view baza) {
  return std::string(baza) + "usage/komunikacja/zr1/?rodz=za_revo&typ=none&dla=all";
}

std::string AdresStronyWiadomosci(std::string_view baza) { return std::string(baza) + "komunikaty/clean/?prog=za_revo"; }

}  // namespace tarsel
