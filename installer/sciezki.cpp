#include "sciezki.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace instalator {

namespace {

QString Scal(QString s) {
  while (s.contains(QLatin1String("//"))) s.replace(QLatin1String("//"), QLatin1String("/"));
  return s;
}

}  // namespace

QString SciezkaBezwzgledna(const QString& tekst, const QString& dom) {
  const QString s = tekst.trimmed();
  if (s.isEmpty() || !QDir::isAbsolutePath(dom)) return {};
  if (s.startsWith('/')) return QDir::cleanPath(s);
  if (s == QLatin1String("~")) return QDir::cleanPath(dom);
  if (s.startsWith(QLatin1String("~/"))) return QDir::cleanPath(dom + s.mid(1));
  if (s.startsWith('~')) return {};
  return QDir::cleanPath(dom + '/' + s);
}

bool MoznaZapisac(const QString& folder) {
  QString s = QDir::cleanPath(folder);
  while (!QFileInfo::exists(s)) {
    const QString wyzej = QFileInfo(s).path();
    if (wyzej == s) return false;
    s = wyzej;
  }
  const QFileInfo f(s);
  return f.isDir() && access(QFile::encodeName(s).constData(), W_OK | X_OK) == 0;
}

QString DoloczNazwe(const QString& folder, const QString& nazwa) { return Scal(folder + '/' + nazwa); }

QString NajblizszyIstniejacy(const QString& folder) {
  QString s = Scal(folder);
  if (s.size() > 1 && s.endsWith('/')) s.chop(1);
  do {
    const qsizetype ukosnik = s.lastIndexOf('/');
    if (ukosnik < 0) return {};
    s = ukosnik == 0 ? QStringLiteral("/") : s.left(ukosnik);
    if (QFileInfo(s).isDir()) return s;
  } while (s != QLatin1String("/"));
  return {};
}

QString SkrocSciezke(const QString& sciezka, int szerokosc, const QFontMetrics& fm) {
  QString s = Scal(sciezka);
  if (s.size() > 1 && s.endsWith('/')) s.chop(1);
  if (fm.horizontalAdvance(s) <= szerokosc) return s;
  const QStringList czesci = s.split('/');
  // czesci[0] is empty for an absolute path: keep the root and the first
  // folder, drop middle folders from the left, keep the last one.
  const qsizetype glowa = czesci.size() > 2 && czesci[0].isEmpty() ? 2 : 1;
  for (qsizetype od = glowa; od < czesci.size() - 1; ++od) {
    const QString k = (czesci.mid(0, glowa) + QStringList{QStringLiteral("...")} + czesci.mid(od + 1)).join('/');
    if (fm.horizontalAdvance(k) <= szerokosc) return k;
  }
  const QString k = QStringLiteral(".../") + czesci.last();
  if (fm.horizontalAdvance(k) <= szerokosc) return k;
  return fm.elidedText(k, Qt::ElideRight, szerokosc);
}

}  // namespace instalator
