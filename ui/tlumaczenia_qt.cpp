/*
 * Installs Qt's Polish translator from the first of two folders where it loads: the program's
 * translation folder, then the Qt installation's.
 */
#include "ui/tlumaczenia_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <memory>

namespace tarsel {

QTranslator* WczytajTlumaczeniaQt(const std::filesystem::path& folderProgramu) {
  const QString foldery[] = {QString::fromStdString((folderProgramu / FolderTlumaczen).string()),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
  for (const QString& folder : foldery) {
    auto t = std::make_unique<QTranslator>(QCoreApplication::instance());
    // A failed load or install lets the unique_ptr delete this attempt before the next folder is
    // tried.
    if (!t->load(QString::fromUtf8(PlikTlumaczenQt), folder) || !QCoreApplication::installTranslator(t.get()))
      continue;
    return t.release();
  }
  return nullptr;
}

}  // namespace tarsel
