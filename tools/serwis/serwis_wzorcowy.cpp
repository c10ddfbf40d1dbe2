#include "serwis_wzorcowy.h"

#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QUrl>
#include <cstdio>
#include <memory>

namespace tarsel {

namespace {

constexpr qint64 NajdluzszeZadanie = 16 * 1024;
constexpr qint64 Kawalek = 64 * 1024;

struct Trasa {
  const char* koniecSciezki;
  const char* plik;
  const char* typ;
};
constexpr Trasa Trasy[] = {{"usage/komunikacja/zr-online/", "zr-online.txt", "text/plain; charset=utf-8"},
                           {"usage/komunikacja/zr1/", "zr1.txt", "text/plain; charset=utf-8"},
                           {"komunikaty/clean/", "komunikat.html", "text/html; charset=utf-8"}};

QByteArray Naglowek(int kod, const char* opis, const char* typ, qint64 dlugosc) {
  return QStringLiteral("HTTP/1.1 %1 %2\r\nContent-Type: %3\r\nContent-Length: %4\r\nConnection: close\r\n\r\n")
      .arg(kod)
      .arg(QString::fromLatin1(opis), QString::fromLatin1(typ))
      .arg(dlugosc)
      .toLatin1();
}

// Sends an open file after its header in pieces, as the socket takes them.
void WyslijPlik(QTcpSocket* gniazdo, std::shared_ptr<QFile> plik) {
  const auto dalej = [gniazdo, plik] {
    if (gniazdo->bytesToWrite() > Kawalek) return;
    const QByteArray kawalek = plik->read(Kawalek);
    if (kawalek.isEmpty())
      gniazdo->disconnectFromHost();
    else
      gniazdo->write(kawalek);
  };
  QObject::connect(gniazdo, &QTcpSocket::bytesWritten, gniazdo, dalej);
  dalej();
}

}  // namespace

SerwisWzorcowy::SerwisWzorcowy(std::filesystem::path folder, bool milczacy, QObject* rodzic)
    : QTcpServer(rodzic), folder_(std::move(folder)), milczacy_(milczacy) {}

bool SerwisWzorcowy::Uruchom(quint16 port) { return listen(QHostAddress::LocalHost, port); }

QString SerwisWzorcowy::Adres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }

void SerwisWzorcowy::incomingConnection(qintptr deskryptor) {
  auto* gniazdo = new QTcpSocket(this);
  if (!gniazdo->setSocketDescriptor(deskryptor)) {
    delete gniazdo;
    return;
  }
  connect(gniazdo, &QTcpSocket::disconnected, gniazdo, &QObject::deleteLater);
  if (milczacy_) return;
  auto bufor = std::make_shared<QByteArray>();
  connect(gniazdo, &QTcpSocket::readyRead, gniazdo, [this, gniazdo, bufor] {
    *bufor += gniazdo->readAll();
    if (bufor->size() > NajdluzszeZadanie) {
      gniazdo->abort();
      return;
    }
    const qsizetype koniec = bufor->indexOf("\r\n\r\n");
    if (koniec < 0) return;
    bufor->truncate(koniec + 4);
    QObject::disconnect(gniazdo, &QTcpSocket::readyRead, nullptr, nullptr);
    Odpowiedz(gniazdo, *bufor);
  });
}

void SerwisWzorcowy::Odpowiedz(QTcpSocket* gniazdo, const QByteArray& zadanie) {
  const QList<QByteArray> wiersz = zadanie.left(zadanie.indexOf("\r\n")).split(' ');
  const QString cel = wiersz.size() == 3 ? QString::fromLatin1(wiersz[1]) : QString();
  zapytania_ << cel;
  if (dziennik_) std::fprintf(stderr, "%s\n", zadanie.left(zadanie.indexOf("\r\n")).constData());
  const QString sciezka = QUrl(cel).path();
  if (wiersz.size() != 3 || wiersz[0] != "GET" || !sciezka.startsWith(QLatin1Char('/'))) {
    gniazdo->write(Naglowek(400, "Bad Request", "text/plain", 0));
    gniazdo->disconnectFromHost();
    return;
  }
  const QString folder = QString::fromStdString(folder_.string());
  for (const Trasa& t : Trasy) {
    if (!sciezka.endsWith(QLatin1String(t.koniecSciezki))) continue;
    QFile plik(folder + QLatin1Char('/') + QLatin1String(t.plik));
    if (!plik.open(QIODevice::ReadOnly)) break;
    const QByteArray tresc = plik.readAll().replace("{adres}", Adres().toLatin1());
    gniazdo->write(Naglowek(200, "OK", t.typ, tresc.size()) + tresc);
    gniazdo->disconnectFromHost();
    return;
  }
  // A file of the folder itself, by its plain name.
  const QString nazwa = sciezka.mid(1);
  const QFileInfo info(folder + QLatin1Char('/') + nazwa);
  if (!nazwa.isEmpty() && !nazwa.contains(QLatin1Char('/')) && !nazwa.startsWith(QLatin1Char('.')) && info.isFile()) {
    auto plik = std::make_shared<QFile>(info.filePath());
    if (plik->open(QIODevice::ReadOnly)) {
      gniazdo->write(Naglowek(200, "OK", "application/octet-stream", plik->size()));
      WyslijPlik(gniazdo, plik);
      return;
    }
  }
  gniazdo->write(Naglowek(404, "Not Found", "text/plain", 0));
  gniazdo->disconnectFromHost();
}

}  // namespace tarsel
