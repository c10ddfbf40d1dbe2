// tarsel-wydanie: the maker's release tool.
//   klucze [--klucz PLIK]          a new key pair: the secret half into PLIK
//                                  (mode 0600, never overwritten), the public
//                                  half printed for TARSEL_KLUCZ_PUBLICZNY
//   publiczny [--klucz PLIK]       the public half of a secret key
//   archiwum FOLDER ARCHIWUM       packs a program folder as an update
//   podpisz ARCHIWUM [--klucz PLIK]  the archive's signature, base64
//   sprawdz ARCHIWUM PODPIS PUBLICZNY  whether the signature is good
//   wydaj FOLDER SERWIS WERSJA [--klucz PLIK] [--adres ADRES]
//                                  packs FOLDER into SERWIS/sud.cab, signs it
//                                  and writes the update answer
//                                  SERWIS/zr-online.txt; ADRES is the
//                                  archive's address ({adres}sud.cab: the
//                                  reference service's own)
// PLIK defaults to $TARSEL_KLUCZ_PODPISU, else ~/.config/tarsel-sudoku/klucz_podpisu.
#include <sodium.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

#include "klucze.h"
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
               "       tarsel-wydanie wydaj FOLDER SERWIS WERSJA [--klucz PLIK] [--adres ADRES]\n");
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

int Wydaj(const QStringList& arg, const QString& plikKlucza, const QString& adres) {
  const QString folder = arg[0], serwis = arg[1], wersja = arg[2];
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
  const QString odpowiedz = QStringLiteral("wersja=%1&adres_url=%2&rozmiar=%3&podpis=%4\n")
                                .arg(wersja, adres)
                                .arg((dane->size() + 1023) / 1024)
                                .arg(QString::fromLatin1(Podpisz(*dane, *klucz).toBase64()));
  QSaveFile plik(serwis + "/zr-online.txt");
  if (!plik.open(QIODevice::WriteOnly) || plik.write(odpowiedz.toUtf8()) < 0 || !plik.commit())
    return Blad("cannot write " + plik.fileName());
  std::printf("%s: version %s, %lld bytes, signed\n", archiwum.toLocal8Bit().constData(),
              wersja.toLocal8Bit().constData(), static_cast<long long>(dane->size()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList arg = QCoreApplication::arguments().mid(1);
  QString plikKlucza, adres = QStringLiteral("{adres}sud.cab");
  for (int i = 0; i < arg.size();) {
    if ((arg[i] == "--klucz" || arg[i] == "--adres") && i + 1 < arg.size()) {
      (arg[i] == "--klucz" ? plikKlucza : adres) = arg[i + 1];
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
    const QByteArray podpis = QByteArray::fromBase64(arg[1].toLatin1());
    const QByteArray publiczny = QByteArray::fromBase64(arg[2].toLatin1());
    if (!dane) return Blad("cannot read " + arg[0]);
    const bool dobry = sodium_init() >= 0 && podpis.size() == crypto_sign_BYTES &&
                       publiczny.size() == crypto_sign_PUBLICKEYBYTES &&
                       crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(podpis.constData()),
                                                   reinterpret_cast<const unsigned char*>(dane->constData()),
                                                   static_cast<unsigned long long>(dane->size()),
                                                   reinterpret_cast<const unsigned char*>(publiczny.constData())) == 0;
    std::printf("%s\n", dobry ? "good signature" : "BAD signature");
    return dobry ? 0 : 1;
  }
  if (polecenie == "wydaj" && arg.size() == 3) return Wydaj(arg, plikKlucza, adres);
  return Uzycie();
}
