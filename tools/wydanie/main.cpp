// tarsel-wydanie: the maker's release tool.
//   klucze [--klucz PLIK]          a new key pair: the secret half into PLIK
//                                  (mode 0600, never overwritten), the public
//                                  half printed for TARSEL_KLUCZ_PUBLICZNY
//   publiczny [--klucz PLIK]       the public half of a secret key
//   archiwum FOLDER ARCHIWUM       packs a program folder as an update
//   podpisz ARCHIWUM [--klucz PLIK]  the archive's signature, base64
//   sprawdz ARCHIWUM PODPIS PUBLICZNY  whether the signature is good
//   wydaj FOLDER SERWIS WERSJA [--klucz PLIK] [--adres ADRES] [--wydano CZAS]
//                                  packs FOLDER into SERWIS/sud.cab, writes its
//                                  manifest (WERSJA, size, SHA-256, the time of
//                                  issue CZAS, yyyy-mm-ddThh:mm:ssZ, now by
//                                  default), signs the manifest and writes the
//                                  update answer SERWIS/zr-online.txt carrying
//                                  both; ADRES is the archive's address
//                                  ({adres}sud.cab: the reference service's own)
// PLIK defaults to $TARSEL_KLUCZ_PODPISU, else ~/.config/tarsel-sudoku/klucz_podpisu.
#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

#include "klucze.h"
#include "odpowiedz.h"
#include "online/podpis.h"
#include "pakowanie.h"

namespace {

using namespace tarsel::wydanie;

int Blad(const QString& tekst) {
  std::fprintf(stderr, "tarsel-wydanie: %s\n", tekst.toLocal8Bit().constData());
  return 1;
}

int Uzycie() {
  std::fprintf(stderr,
               "usage: tarsel-wydanie klucze|publiczny [--klucz PLIK]\n"
               "       tarsel-wydanie archiwum FOLDER ARCHIWUM\n"
               "       tarsel-wydanie podpisz ARCHIWUM [--klucz PLIK]\n"
               "       tarsel-wydanie sprawdz ARCHIWUM PODPIS PUBLICZNY\n"
               "       tarsel-wydanie wydaj FOLDER SERWIS WERSJA [--klucz PLIK] [--adres ADRES] [--wydano CZAS]\n");
  return 2;
}

std::optional<QByteArray> Klucz(const QString& podany, QString& blad) {
  const auto plik = PlikKlucza(podany);
  auto klucz = WczytajKluczPrywatny(plik);
  if (!klucz)
    blad = QStringLiteral("no signing key in %1 (make one with: tarsel-wydanie klucze)")
               .arg(QString::fromStdString(plik.string()));
  return klucz;
}

std::optional<QByteArray> Plik(const QString& sciezka) {
  QFile f(sciezka);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return f.readAll();
}

int Wydaj(const QStringList& arg, const QString& plikKlucza, const QString& adres, const QString& czas) {
  const QString folder = arg[0], serwis = arg[1], wersja = arg[2];
  if (!QRegularExpression(QStringLiteral("^[0-9]+(\\.[0-9]+)*$")).match(wersja).hasMatch())
    return Blad("the version must be decimal numbers joined by dots: " + wersja);
  const QDateTime wydano = czas.isEmpty() ? QDateTime::currentDateTimeUtc() : QDateTime::fromString(czas, Qt::ISODate);
  if (!wydano.isValid() || wydano.timeSpec() != Qt::UTC) return Blad("the time of issue must be yyyy-mm-ddThh:mm:ssZ: " + czas);
  QString blad;
  const auto klucz = Klucz(plikKlucza, blad);
  if (!klucz) return Blad(blad);
  const QString archiwum = serwis + "/sud.cab";
  if (!std::filesystem::create_directories(serwis.toStdString()) && !std::filesystem::is_directory(serwis.toStdString()))
    return Blad("cannot make " + serwis);
  blad = SpakujFolder(folder.toStdString(), archiwum.toStdString());
  if (!blad.isEmpty()) return Blad(blad);
  const auto dane = Plik(archiwum);
  if (!dane) return Blad("cannot read " + archiwum);
  const auto manifest = ManifestArchiwum(*dane, wersja, wydano);
  QSaveFile plik(serwis + "/zr-online.txt");
  if (!plik.open(QIODevice::WriteOnly) || plik.write(OdpowiedzAktualizacji(manifest, adres, *klucz)) < 0 ||
      !plik.commit())
    return Blad("cannot write " + plik.fileName());
  std::printf("%s: version %s, %lld bytes, SHA-256 %s, issued %s; manifest signed\n", archiwum.toLocal8Bit().constData(),
              wersja.toLocal8Bit().constData(), static_cast<long long>(dane->size()),
              manifest.sha256.toHex().constData(), manifest.wydano.toString(Qt::ISODate).toLatin1().constData());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList arg = QCoreApplication::arguments().mid(1);
  QString plikKlucza, adres = QStringLiteral("{adres}sud.cab"), wydano;
  for (int i = 0; i < arg.size();) {
    if ((arg[i] == "--klucz" || arg[i] == "--adres" || arg[i] == "--wydano") && i + 1 < arg.size()) {
      (arg[i] == "--klucz" ? plikKlucza : arg[i] == "--adres" ? adres : wydano) = arg[i + 1];
      arg.remove(i, 2);
    } else {
      ++i;
    }
  }
  if (arg.isEmpty()) return Uzycie();
  const QString polecenie = arg.takeFirst();
  QString blad;

  if (polecenie == "klucze" && arg.isEmpty()) {
    const ParaKluczy para = NowaPara();
    const auto plik = PlikKlucza(plikKlucza);
    blad = ZapiszKluczPrywatny(plik, para.prywatny);
    if (!blad.isEmpty()) return Blad(QString::fromStdString(plik.string()) + ": " + blad);
    std::fprintf(stderr, "secret key: %s\n", plik.c_str());
    std::printf("%s\n", para.publiczny.toBase64().constData());
    return 0;
  }
  if (polecenie == "publiczny" && arg.isEmpty()) {
    const auto klucz = Klucz(plikKlucza, blad);
    if (!klucz) return Blad(blad);
    std::printf("%s\n", KluczPubliczny(*klucz).toBase64().constData());
    return 0;
  }
  if (polecenie == "archiwum" && arg.size() == 2) {
    blad = SpakujFolder(arg[0].toStdString(), arg[1].toStdString());
    return blad.isEmpty() ? 0 : Blad(blad);
  }
  if (polecenie == "podpisz" && arg.size() == 1) {
    const auto klucz = Klucz(plikKlucza, blad);
    if (!klucz) return Blad(blad);
    const auto dane = Plik(arg[0]);
    if (!dane) return Blad("cannot read " + arg[0]);
    std::printf("%s\n", Podpisz(*dane, *klucz).toBase64().constData());
    return 0;
  }
  if (polecenie == "sprawdz" && arg.size() == 3) {
    const auto dane = Plik(arg[0]);
    if (!dane) return Blad("cannot read " + arg[0]);
    const bool dobry = tarsel::PodpisPoprawny(*dane, QByteArray::fromBase64(arg[1].toLatin1()),
                                              QByteArray::fromBase64(arg[2].toLatin1()));
    std::printf("%s\n", dobry ? "good signature" : "BAD signature");
    return dobry ? 0 : 1;
  }
  if (polecenie == "wydaj" && arg.size() == 3) return Wydaj(arg, plikKlucza, adres, wydano);
  return Uzycie();
}
