/*
 * The start page is always the first topic's, and a page's address is the program folder joined
 * with its path as a local file URL.
 */
#include "dialogs/strony_pomocy.h"

#include <QDir>

namespace tarsel {

QString PierwszaStronaPomocy(const QStringList&) { return QString::fromLatin1(TematyPomocy[0].strona); }

QUrl AdresStronyPomocy(const QString& folderProgramu, const QString& strona) {
  return QUrl::fromLocalFile(QDir(folderProgramu).filePath(strona));
}

}  // namespace tarsel
