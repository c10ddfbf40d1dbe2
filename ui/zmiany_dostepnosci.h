// What assistive technology is told after each frame. The controls of the
// screen are compared with those of the frame before: the focus following
// the game's selection, names and cell values that changed (an entry, an
// erasure, a hint, undo and redo, the clock), options and buttons that
// switched (the pause among them), and controls that came or went (another
// screen, the list scrolled, the game menu opened). Nothing is done while no
// reader listens.
#pragma once

#include <QAccessible>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/wezly_ekranu.h"

class QWidget;

namespace tarsel {

// Where the events go: QAccessible::updateAccessibility; empty while no
// reader listens.
using DoCzytnika = std::function<void(QAccessibleEvent*)>;

class ZmianyDostepnosci {
 public:
  // okno: the main window, whose interface lists the controls.
  void PoKlatce(QWidget& okno, const WidokCzytnika& w, const DoCzytnika& doCzytnika);

 private:
  struct Slad {
    std::string nazwa, opis;
    QAccessible::State stan;
    int wartosc = 0;
  };
  std::map<Klucz, Slad> slady_;
  std::map<Klucz, std::vector<Klucz>> dzieci_;
  std::optional<Klucz> skupienie_;
};

}  // namespace tarsel
