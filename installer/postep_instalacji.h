// How the installation shows its progress and learns that it is to stop: the
// progress screen implements it, a test records it.
#pragma once

#include <QString>

namespace instalator {

class PostepInstalacji {
 public:
  virtual ~PostepInstalacji() = default;
  // The current action and its path, shown at once.
  virtual void Czynnosc(const QString& tekst, const QString& sciezka) = 0;
  virtual void Pasek(int procent) = 0;
  // Handles the pending events of the user interface.
  virtual void Pompuj() = 0;
  virtual void Czekaj(int ms) = 0;
  // Whether the installation is to stop: asked after every step and before
  // every file unpacked.
  virtual bool Przerwano() { return false; }
};

}  // namespace instalator
