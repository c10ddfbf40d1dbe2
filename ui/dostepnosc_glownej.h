// The main window to assistive technology. The window has no widgets of its
// own: its interface lists the controls of the screen on show (wezly_ekranu),
// one interface per control key, made the first time it is asked for and
// kept while the window lives; each describes its control from the state
// whenever it is asked. The cells form a table; a cell's value is its digit.
// Pressing a control through the reader clicks its middle, as the pointer
// would.
#pragma once

#include <QAccessibleWidget>
#include <map>

#include "ui/wezly_ekranu.h"

namespace tarsel {

class TGlowna;

class DostepnoscGlownej : public QAccessibleWidget {
 public:
  explicit DostepnoscGlownej(TGlowna* glowna);
  ~DostepnoscGlownej() override;

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int i) const override;
  int indexOfChild(const QAccessibleInterface* dziecko) const override;
  QAccessibleInterface* focusChild() const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  // The state now, with the time of day.
  WidokCzytnika Widok() const;
  // The interface of a control (the window's own for the window).
  QAccessibleInterface* Interfejs(Klucz k) const;
  // A surface area in screen coordinates.
  QRect NaEkran(const Prostokat& r) const;
  // A left click in the middle of a surface area, posted to the window.
  void Kliknij(const Prostokat& r) const;
  bool Zywe() const;

 private:
  TGlowna* glowna() const;
  mutable std::map<Klucz, QAccessible::Id> wezly_;
};

// The main window's interface, which the factory of the accessibility
// interfaces makes for it; installed once, before the first window.
void InstalujDostepnoscGlownej();

}  // namespace tarsel
