// tarsel-serwis: the reference service of the game's online calls.
//   tarsel-serwis FOLDER [--port N] [--milczacy]
// Serves the answers and files of FOLDER on 127.0.0.1 (see serwis_wzorcowy.h)
// until stopped; --milczacy accepts connections and never answers.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "serwis_wzorcowy.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList argumenty = QCoreApplication::arguments().mid(1);
  quint16 port = 8642;
  bool milczacy = false, poprawne = true;
  QString folder;
  for (int i = 0; i < argumenty.size() && poprawne; ++i) {
    if (argumenty[i] == "--port" && i + 1 < argumenty.size())
      port = argumenty[++i].toUShort(&poprawne);
    else if (argumenty[i] == "--milczacy")
      milczacy = true;
    else if (folder.isEmpty() && !argumenty[i].startsWith("--"))
      folder = argumenty[i];
    else
      poprawne = false;
  }
  if (!poprawne || folder.isEmpty()) {
    std::fprintf(stderr, "usage: tarsel-serwis FOLDER [--port N] [--milczacy]\n");
    return 2;
  }
  tarsel::SerwisWzorcowy serwis(folder.toStdString(), milczacy);
  serwis.UstawDziennik(true);
  if (!serwis.Uruchom(port)) {
    std::fprintf(stderr, "tarsel-serwis: cannot listen on 127.0.0.1:%u: %s\n", port,
                 serwis.errorString().toLocal8Bit().constData());
    return 1;
  }
  std::fprintf(stderr, "Serwis: %s (folder %s)%s\n", serwis.Adres().toLocal8Bit().constData(),
               folder.toLocal8Bit().constData(), milczacy ? ", milczacy" : "");
  return QCoreApplication::exec();
}
