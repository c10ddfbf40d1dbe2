// Starts the game's new version as a process of its own, with no
// arguments, once this copy has let its data folder go: the new copy must
// find the folder free while the old one is still ending. A new version
// that does not confirm its start in time is stopped, and the folder taken
// back.
#pragma once

#include <signal.h>

#include <QProcess>
#include <QString>
#include <QThread>

#include "data/blokada.h"
#include "online/uruchamianie.h"

namespace tarsel {

class UruchamianieProgramu : public Uruchamianie {
 public:
  explicit UruchamianieProgramu(BlokadaFolderu& blokada) : blokada_(blokada) {}
  bool Uruchom(const std::filesystem::path& program) override {
    blokada_.Zwolnij();
    return QProcess::startDetached(QString::fromStdString(program.string()), {},
                                   QString::fromStdString(program.parent_path().string()), &pid_);
  }
  bool Przejmij() override {
    if (pid_ > 0) ::kill(static_cast<pid_t>(pid_), SIGKILL);
    pid_ = 0;
    // The lock of a process just killed is taken over once the system has
    // let the process go.
    for (int proba = 0; proba < 50; ++proba) {
      if (blokada_.Zajmij()) return true;
      QThread::msleep(100);
    }
    return false;
  }

 private:
  BlokadaFolderu& blokada_;
  qint64 pid_ = 0;
};

}  // namespace tarsel
