// The real ends of the ports the game's parts talk through, made once at
// start: the clock, the random generator (seeded from the time), the
// keyboard's modifiers, the screen reader, the user's browser and the board
// printer. The boxes
// (Rozmowa) are the game's own windows (dialogs/rozmowa_okien.h).
#pragma once

#include <QAccessible>
#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <cstdint>

#include "board/generator_losowy.h"
#include "dialogs/drukuj_opcje.h"
#include "game/gra.h"
#include "game/przegladarka.h"
#include "game/zegar.h"
#include "printing/drukuj_plansze.h"
#include "ui/czytnik_ekranu.h"
#include "ui/klawisze_systemu.h"

namespace tarsel {

class KlawiszeQt : public KlawiszeSystemu {
 public:
  Qt::KeyboardModifiers Modyfikatory() const override { return QGuiApplication::queryKeyboardModifiers(); }
};

// Qt's accessibility: a reader listens while assistive technology is active.
class CzytnikQt : public CzytnikEkranu {
 public:
  bool Slucha() const override { return QAccessible::isActive(); }
  void Powiadom(QAccessibleEvent* zdarzenie) override { QAccessible::updateAccessibility(zdarzenie); }
};

class PrzegladarkaSystemu : public Przegladarka {
 public:
  void Otworz(const std::string& adres) override {
    QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(adres)));
  }
};

// The sheet of the kind being played.
class DrukarkaGry : public DrukarkaPlanszy {
 public:
  explicit DrukarkaGry(Gra& gra) : gra_(gra) {}
  WynikDruku Drukuj(bool czysta, QWidget* rodzic) override { return DrukujRodzaj(gra_, czysta, rodzic); }

 private:
  Gra& gra_;
};

struct PortyProgramu {
  ZegarSystemowy zegar;
  GeneratorZZiarnem los{static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())};
  KlawiszeQt klawisze;
  CzytnikQt czytnik;
  PrzegladarkaSystemu przegladarka;
};

}  // namespace tarsel
