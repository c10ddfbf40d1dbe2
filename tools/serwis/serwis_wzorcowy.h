// The reference service: a small HTTP server on a loopback address that
// answers the game's queries from the files of one folder.
//
//   .../usage/komunikacja/zr-online/  zr-online.txt  (the update answer with
//                                                   its signed manifest, as
//                                                   tarsel-wydanie writes it)
//   .../usage/komunikacja/zr1/        zr1.txt        (the news answer)
//   .../komunikaty/clean/             komunikat.html (the news page)
//   /<name>                           the file <name> of the folder (the archive)
//
// In the three answers "{adres}" stands for the service's own base address.
// Anything else is 404. A silent service accepts connections and never
// answers (for trying out a service that does not respond).
#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <filesystem>

namespace tarsel {

class SerwisWzorcowy : public QTcpServer {
 public:
  explicit SerwisWzorcowy(std::filesystem::path folder, bool milczacy = false, QObject* rodzic = nullptr);

  // Listens on 127.0.0.1 (port 0: any free one).
  bool Uruchom(quint16 port = 0);
  // "http://127.0.0.1:<port>/".
  QString Adres() const;
  // The request targets received so far, in order (path and query).
  const QStringList& Zapytania() const { return zapytania_; }
  // Log each request to stderr.
  void UstawDziennik(bool tak) { dziennik_ = tak; }

 protected:
  void incomingConnection(qintptr deskryptor) override;

 private:
  void Odpowiedz(class QTcpSocket* gniazdo, const QByteArray& zadanie);

  std::filesystem::path folder_;
  bool milczacy_;
  bool dziennik_ = false;
  QStringList zapytania_;
};

}  // namespace tarsel
