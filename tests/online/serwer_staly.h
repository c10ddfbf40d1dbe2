// A server on 127.0.0.1 that gives every connection the same raw bytes and
// closes it, or, with no bytes, keeps it open and never answers.
#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <memory>

class SerwerStaly : public QTcpServer {
 public:
  explicit SerwerStaly(QByteArray odpowiedz = {}) : odpowiedz_(std::move(odpowiedz)) {
    listen(QHostAddress::LocalHost, 0);
  }
  QUrl Adres(const QString& sciezka = "/") const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(sciezka));
  }
  int polaczenia = 0;

 protected:
  void incomingConnection(qintptr deskryptor) override {
    auto* gniazdo = new QTcpSocket(this);
    gniazdo->setSocketDescriptor(deskryptor);
    ++polaczenia;
    if (odpowiedz_.isEmpty()) return;
    auto bufor = std::make_shared<QByteArray>();
    connect(gniazdo, &QTcpSocket::readyRead, gniazdo, [this, gniazdo, bufor] {
      *bufor += gniazdo->readAll();
      if (!bufor->contains("\r\n\r\n")) return;
      QObject::disconnect(gniazdo, &QTcpSocket::readyRead, nullptr, nullptr);
      gniazdo->write(odpowiedz_);
      gniazdo->disconnectFromHost();
    });
  }

 private:
  QByteArray odpowiedz_;
};
