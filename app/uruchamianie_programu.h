// Starts the game's new version as a process of its own, with no
// arguments, once this copy has let its data folder go: the new copy must
// find the folder free while the old one is still ending.
#pragma once

#include <QProcess>
#include <QString>

#include "data/blokada.h"
#include "online/uruchamianie.h"

namespace tarsel {

class UruchamianieProgramu : public Uruchamianie {
 public:
  explicit UruchamianieProgramu(BlokadaFolderu& blokada) : blokada_(blokada) {}
  bool Uruchom(const std::filesystem::path& program) override {
    blokada_.Zwolnij();
    return QProcess::startDetached(QString::fromStdString(program.string()), {},
                                   QString::fromStdString(program.parent_path().string()));
  }

 private:
  BlokadaFolderu& blokada_;
};

}  // namespace tarsel
