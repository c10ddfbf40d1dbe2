/*
 * Qt's accessibility factory gives every OknoPudelka a DostepnoscPudelka, which reports a box with
 * text as an alert described by that text and lists its child widgets minus separate windows and
 * the text's shadow.
 */
#include "dialogs/dostepnosc_pudelka.h"

#include "dialogs/okno_pudelka.h"

namespace tarsel {

namespace {

QAccessibleInterface* FabrykaPudelek(const QString&, QObject* obiekt) {
  // Other objects get nullptr, so Qt uses its other factories and defaults for them.
  if (auto* o = dynamic_cast<OknoPudelka*>(obiekt)) return new DostepnoscPudelka(o);
  return nullptr;
}

}  // namespace

DostepnoscPudelka::DostepnoscPudelka(OknoPudelka* okno) : QAccessibleWidget(okno, QAccessible::Dialog) {}

const OknoPudelka& DostepnoscPudelka::Okno() const { return *static_cast<const OknoPudelka*>(widget()); }

QAccessible::Role DostepnoscPudelka::role() const {
  return Okno().Tresc().isNull() ? QAccessible::Dialog : QAccessible::AlertMessage;
}

QString DostepnoscPudelka::text(QAccessible::Text t) const {
  if (t == QAccessible::Description && !Okno().Tresc().isNull()) return Okno().Tresc();
  return QAccessibleWidget::text(t);
}

// Rebuilt on every call, so childCount, child and indexOfChild see the same order.
QList<QWidget*> DostepnoscPudelka::Dzieci() const {
  QList<QWidget*> d;
  for (QObject* o : Okno().children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w != nullptr && !w->isWindow() && !Okno().Cien(w)) d.append(w);
  }
  return d;
}

int DostepnoscPudelka::childCount() const { return static_cast<int>(Dzieci().size()); }

QAccessibleInterface* DostepnoscPudelka::child(int i) const {
  const QList<QWidget*> d = Dzieci();
  return i >= 0 && i < d.size() ? QAccessible::queryAccessibleInterface(d[i]) : nullptr;
}

int DostepnoscPudelka::indexOfChild(const QAccessibleInterface* dziecko) const {
  if (dziecko == nullptr) return -1;
  // QList::indexOf gives -1 for a widget not in the list as well.
  return static_cast<int>(Dzieci().indexOf(qobject_cast<QWidget*>(dziecko->object())));
}

void InstalujDostepnoscPudelek() {
  // The function-local static runs the installation once, however often this is called.
  static const bool raz = (QAccessible::installFactory(&FabrykaPudelek), true);
  (void)raz;
}

}  // namespace tarsel
