/*
 * A second copy calls the running one to the front over a local socket named after a hash of the
 * data folder. The listener runs przywolano, then writes one byte and disconnects. The caller
 * counts that byte, read within its limit, as an answer.
 */
#include "app/przywolanie.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLocalSocket>
#include <QWidget>

namespace tarsel {

QString NazwaPrzywolania(const std::filesystem::path& folderDanych) {
  std::filesystem::path sciezka = std::filesystem::weakly_canonical(folderDanych);
  // A trailing separator leaves an empty filename; dropping it makes the folder hash alike with or
  // without the separator.
  if (!sciezka.has_filename() && sciezka.has_relative_path()) sciezka = sciezka.parent_path();  // no end separator
  const QByteArray skrot =
      QCryptographicHash::hash(QByteArray::fromStdString(sciezka.generic_string()), QCryptographicHash::Sha256);
  // The name takes the first 24 of the digest's 64 hex digits.
  return QStringLiteral("tarsel-sudoku-") + QString::fromLatin1(skrot.toHex().left(24));
}

NasluchPrzywolania::NasluchPrzywolania(const std::filesystem::path& folderDanych) {
  const QString nazwa = NazwaPrzywolania(folderDanych);
  serwer_.setSocketOptions(QLocalServer::UserAccessOption);
  // Removes a socket left by a killed copy, since listen can fail while that name is still in use.
  QLocalServer::removeServer(nazwa);
  serwer_.listen(nazwa);
  // Each call is answered once the window is up, so that the caller's box
  // comes after it, on top.
  QObject::connect(&serwer_, &QLocalServer::newConnection, &serwer_, [this] {
    while (QLocalSocket* s = serwer_.nextPendingConnection()) {
      if (przywolano) przywolano();
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      s->write("1");
      s->disconnectFromServer();
    }
  });
}

bool PrzywolajUruchomiona(const std::filesystem::path& folderDanych, int limitMs) {
  QLocalSocket s;
  s.connectToServer(NazwaPrzywolania(folderDanych));
  if (!s.waitForConnected(limitMs)) return false;
  return s.bytesAvailable() > 0 || (s.waitForReadyRead(limitMs) && s.bytesAvailable() > 0);
}

void NaWierzch(QWidget& glowna) {
  if (glowna.isVisible() && glowna.isMinimized()) glowna.setWindowState(glowna.windowState() & ~Qt::WindowMinimized);
  QWidget* okno = QApplication::activeModalWidget();
  if (okno == nullptr) okno = &glowna;
  if (!okno->isVisible()) return;
  okno->raise();
  okno->activateWindow();
}

}  // namespace tarsel
