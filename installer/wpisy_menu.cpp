#include "wpisy_menu.h"

namespace instalator {

namespace {

// A string value of an entry: backslashes and line breaks escaped.
QString Wartosc(QString t) {
  t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  t.replace(QLatin1Char('\r'), QLatin1String("\\r"));
  return t;
}

QString Xml(QString t) { return t.toHtmlEscaped(); }

QString Sciezka(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

QString ExecProgramu(const std::filesystem::path& program) {
  QString p = Sciezka(program);
  QString cytat;
  for (QChar c : p) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') cytat += '\\';
    cytat += c;
  }
  cytat.replace(QLatin1Char('%'), QLatin1String("%%"));
  return Wartosc('"' + cytat + '"');
}

QByteArray WpisSkrotu(const QString& nazwa, const std::filesystem::path& program, bool wKategoriiGier) {
  const QString t = QStringLiteral(
                        "[Desktop Entry]\n"
                        "Type=Application\n"
                        "Version=1.0\n"
                        "Name=%1\n"
                        "Comment=Sudoku dla kilku graczy: dziesięć rodzajów plansz\n"
                        "Exec=%2\n"
                        "Path=%3\n"
                        "Icon=%4\n"
                        "StartupWMClass=%4\n"
                        "Terminal=false\n")
                        .arg(Wartosc(nazwa), ExecProgramu(program), Wartosc(Sciezka(program.parent_path())),
                             QString::fromLatin1(IdentyfikatorGry));
  return (wKategoriiGier ? t + QStringLiteral("Categories=Game;LogicGame;\n") : t).toUtf8();
}

QByteArray WpisOdinstalowania(const QString& nazwa, const std::filesystem::path& program, bool wTerminalu) {
  return QStringLiteral(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Version=1.0\n"
             "Name=%1\n"
             "Comment=Usuwa grę z komputera; dane graczy pozostają\n"
             "Exec=%2\n"
             "Path=%3\n"
             "Icon=%4\n"
             "Terminal=%5\n")
      .arg(Wartosc(nazwa), ExecProgramu(program) + (wTerminalu ? QString() : QStringLiteral(" --odinstaluj")),
           Wartosc(Sciezka(program.parent_path())), QString::fromLatin1(IdentyfikatorGry),
           wTerminalu ? QStringLiteral("true") : QStringLiteral("false"))
      .toUtf8();
}

QStringList PoziomyGrupy(const QString& grupa) { return grupa.split(QLatin1Char('/'), Qt::SkipEmptyParts); }

QString NazwaKatalogu(const QStringList& poziomy, qsizetype poziom) {
  return poziomy.mid(0, poziom + 1).join(QLatin1Char('-')) + QStringLiteral(".directory");
}

QString NazwaMenu(const QStringList& poziomy) { return poziomy.join(QLatin1Char('-')) + QStringLiteral(".menu"); }

QString IdentyfikatorWGrupie(const QStringList& poziomy, const QString& skrot) {
  return (poziomy + QStringList{skrot}).join(QLatin1Char('-')) + QStringLiteral(".desktop");
}

QByteArray WpisKatalogu(const QString& nazwa) {
  return QStringLiteral("[Desktop Entry]\nType=Directory\nVersion=1.0\nName=%1\n").arg(Wartosc(nazwa)).toUtf8();
}

QByteArray PlikMenu(const QStringList& poziomy, const QStringList& wpisy) {
  QString t = QStringLiteral(
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
      "<Menu>\n  <Name>Applications</Name>\n");
  QString wciecie = QStringLiteral("  ");
  for (qsizetype i = 0; i < poziomy.size(); ++i) {
    t += wciecie + QStringLiteral("<Menu>\n");
    wciecie += QStringLiteral("  ");
    t += wciecie + QStringLiteral("<Name>%1</Name>\n").arg(Xml(poziomy[i]));
    t += wciecie + QStringLiteral("<Directory>%1</Directory>\n").arg(Xml(NazwaKatalogu(poziomy, i)));
  }
  t += wciecie + QStringLiteral("<Include>\n");
  for (const QString& wpis : wpisy) t += wciecie + QStringLiteral("  <Filename>%1</Filename>\n").arg(Xml(wpis));
  t += wciecie + QStringLiteral("</Include>\n");
  for (qsizetype i = 0; i < poziomy.size(); ++i) {
    wciecie.chop(2);
    t += wciecie + QStringLiteral("</Menu>\n");
  }
  t += QStringLiteral("</Menu>\n");
  return t.toUtf8();
}

}  // namespace instalator
