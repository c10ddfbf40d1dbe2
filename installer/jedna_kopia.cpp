#include "jedna_kopia.h"

#include <QCryptographicHash>

namespace instalator {

QString JednaKopia::NazwaBlokady(const QString& folderInstalatora) {
  const QByteArray skrot = QCryptographicHash::hash(folderInstalatora.toUtf8(), QCryptographicHash::Sha256);
  return QStringLiteral("PV_Tarsel_SUDOKU_instaluj-") + QString::fromLatin1(skrot.toHex().left(32)) + ".lock";
}

JednaKopia::JednaKopia(const QString& folderInstalatora, const QString& folderBlokad) {
  blokada_ = std::make_unique<QLockFile>(folderBlokad + '/' + NazwaBlokady(folderInstalatora));
  blokada_->setStaleLockTime(0);  // only a dead owner frees it
}

bool JednaKopia::Zajmij() { return blokada_->tryLock(0) || blokada_->error() != QLockFile::LockFailedError; }

}  // namespace instalator
