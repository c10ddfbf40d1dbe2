// The game at rest, as a desktop runs it: the program of the build's program
// folder launched on an X server of its own (Xvfb) with a session bus, driven
// by real key presses (xdotool), and watched from /proc for 10 s on the
// selection screen, on a SAMURAI board with the clock running and on the same
// board paused. Reported per state: processor time per 10 s (all threads),
// wake-ups per second (voluntary context switches of all threads) and the
// private heap (RssAnon). Needs Xvfb and xdotool (scripts/install-deps.sh).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "dane_startu.h"
#include "data/foldery.h"
#include "data/plik_graczy.h"
#include "folder_tymczasowy.h"

namespace {

namespace fs = std::filesystem;

constexpr int Samurai = 9;
constexpr int SekundyPomiaru = 10;

enum class Stan { Wybor, Zegar, Pauza };

// What /proc says of a process summed over its threads.
struct Odczyt {
  double procesorNs = 0;       // time on a processor
  long long przelaczenia = 0;  // voluntary context switches
  double rssAnonKiB = 0;
};

std::string Pole(const fs::path& status, const std::string& nazwa) {
  std::ifstream plik(status);
  for (std::string wiersz; std::getline(plik, wiersz);)
    if (wiersz.rfind(nazwa + ":", 0) == 0) return wiersz.substr(nazwa.size() + 1);
  return {};
}

Odczyt Odczytaj(qint64 pid) {
  const fs::path proc = fs::path("/proc") / std::to_string(pid);
  Odczyt o;
  for (const auto& watek : fs::directory_iterator(proc / "task")) {
    std::ifstream schedstat(watek.path() / "schedstat");
    double ns = 0;
    schedstat >> ns;
    o.procesorNs += ns;
    const std::string v = Pole(watek.path() / "status", "voluntary_ctxt_switches");
    if (!v.empty()) o.przelaczenia += std::stoll(v);
  }
  const std::string rss = Pole(proc / "status", "RssAnon");
  if (!rss.empty()) o.rssAnonKiB = std::stod(rss);
  return o;
}

// A child process that must start; killed when it goes out of scope.
class Potomek {
 public:
  Potomek(const QString& program, const QStringList& argumenty, const QProcessEnvironment& env = {}) {
    if (!env.isEmpty()) p_.setProcessEnvironment(env);
    p_.start(program, argumenty);
    if (!p_.waitForStarted(5000)) throw std::runtime_error(program.toStdString() + " did not start");
  }
  ~Potomek() {
    p_.kill();
    p_.waitForFinished(5000);
  }
  QString Wiersz() {
    while (!p_.canReadLine())
      if (!p_.waitForReadyRead(10000)) throw std::runtime_error("no answer from " + p_.program().toStdString());
    return QString::fromUtf8(p_.readLine().trimmed());
  }
  qint64 Pid() const { return p_.processId(); }
  bool Dziala() const { return p_.state() == QProcess::Running; }

 private:
  QProcess p_;
};

// xdotool on the bench's display; its output.
QString Xdotool(const QString& ekran, const QStringList& argumenty) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", ekran);
  p.setProcessEnvironment(env);
  p.start("xdotool", argumenty);
  p.waitForFinished(10000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void Spij(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

// The main window's id once it is shown, or empty.
QString CzekajNaOkno(const QString& ekran) {
  for (int i = 0; i < 200; ++i) {
    const QString okna = Xdotool(ekran, {"search", "--onlyvisible", "--name", "^Tarsel SUDOKU$"});
    if (!okna.isEmpty()) return okna.split('\n').last();
    Spij(100);
  }
  return {};
}

void Spoczynek(benchmark::State& stan) {
  const auto ktory = static_cast<Stan>(stan.range(0));
  if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty()) {
    stan.SkipWithError("Xvfb and xdotool are needed (scripts/install-deps.sh)");
    return;
  }
  Potomek x("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
  const QString ekran = ":" + x.Wiersz();
  Potomek szyna("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
  const QString adresSzyny = szyna.Wiersz();

  FolderTymczasowy lokalne;
  const tarsel::Foldery foldery = tarsel::UstalFoldery(TARSEL_GAME_DIR, lokalne.Sciezka());
  tarsel::PrzygotujDaneStartu(foldery, "Bench");
  {
    tarsel::PlikGraczy g(foldery);
    g.OtworzIWczytajGraczy();
    g.Gracz(1).ost_rodz_sud = Samurai;
    g.ZapiszGracza(1);
    g.ZapiszPlikGraczy();
  }

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", ekran);
  env.insert("DBUS_SESSION_BUS_ADDRESS", adresSzyny);
  env.insert("XDG_DATA_HOME", QString::fromStdString(lokalne.Sciezka().string()));
  env.remove("QT_QPA_PLATFORM");
  Potomek gra(QString::fromStdString((fs::path(TARSEL_GAME_DIR) / "tarsel-sudoku").string()), {}, env);
  const QString okno = CzekajNaOkno(ekran);
  if (okno.isEmpty()) {
    stan.SkipWithError("the game showed no window");
    return;
  }
  // The pointer away from the window, the keyboard on it.
  Xdotool(ekran, {"mousemove", "0", "0"});
  Xdotool(ekran, {"windowfocus", "--sync", okno});
  Spij(1000);
  if (ktory != Stan::Wybor) {
    Xdotool(ekran, {"key", "Return"});
    Spij(2000);  // the board's first frames and the cover
    if (ktory == Stan::Pauza) Xdotool(ekran, {"key", "p"});
  }
  Spij(2000);

  for (auto _ : stan) {
    const Odczyt przed = Odczytaj(gra.Pid());
    QElapsedTimer zegar;
    zegar.start();
    Spij(SekundyPomiaru * 1000);
    const Odczyt po = Odczytaj(gra.Pid());
    const double s = static_cast<double>(zegar.nsecsElapsed()) / 1e9;
    stan.SetIterationTime(s);
    stan.counters["cpu_ms_na_10s"] = (po.procesorNs - przed.procesorNs) / 1e6 * 10.0 / s;
    stan.counters["pobudki_na_s"] = static_cast<double>(po.przelaczenia - przed.przelaczenia) / s;
    stan.counters["RssAnon_MiB"] = po.rssAnonKiB / 1024.0;
  }
  if (!gra.Dziala()) stan.SkipWithError("the game ended during the measurement");
}

}  // namespace

BENCHMARK(Spoczynek)
    ->ArgName("stan")
    ->Arg(static_cast<int>(Stan::Wybor))
    ->Arg(static_cast<int>(Stan::Zegar))
    ->Arg(static_cast<int>(Stan::Pauza))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
