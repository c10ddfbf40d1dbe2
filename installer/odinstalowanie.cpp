#include "odinstalowanie.h"

#include <QProcess>

#include "sciezki.h"

namespace instalator {

namespace {

struct WynikSkryptu {
  int kod = 1;
  QString tekst;
};

WynikSkryptu UruchomSkrypt(const std::filesystem::path& skrypt, const QString& argument,
                           const QProcessEnvironment& srodowisko) {
  QProcess p;
  p.setProcessEnvironment(srodowisko);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.setStandardInputFile(QProcess::nullDevice());
  p.start(Q(skrypt), {argument});
  if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
    return {1, QStringLiteral("Nie można uruchomić skryptu %1.").arg(Q(skrypt))};
  return {p.exitCode(), QString::fromUtf8(p.readAll()).trimmed()};
}

}  // namespace

int Odinstaluj(const std::filesystem::path& skrypt, OknaInstalatora& okna, const QProcessEnvironment& srodowisko) {
  const WynikSkryptu pytanie = UruchomSkrypt(skrypt, QStringLiteral("--pytanie"), srodowisko);
  if (pytanie.kod != 0) {
    okna.Informacja(3, pytanie.tekst);
    return 1;
  }
  if (!okna.Pytanie(1, pytanie.tekst, QStringLiteral("Tak"), QStringLiteral("Nie"))) return 0;
  const WynikSkryptu wynik = UruchomSkrypt(skrypt, QStringLiteral("--tak"), srodowisko);
  okna.Informacja(wynik.kod == 0 ? 4 : 3, wynik.tekst);
  return wynik.kod == 0 ? 0 : 1;
}

}  // namespace instalator
