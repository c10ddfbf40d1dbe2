// The message and question boxes to assistive technology: an alert named by
// the window's title whose description is the box's text. The text's
// shadow is left out of its children, so that the text is read once. A box
// without a text (the print options) stays a dialog.
#pragma once

#include <QAccessibleWidget>

namespace tarsel {

class OknoPudelka;

class DostepnoscPudelka : public QAccessibleWidget {
 public:
  explicit DostepnoscPudelka(OknoPudelka* okno);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int i) const override;
  int indexOfChild(const QAccessibleInterface* dziecko) const override;

 private:
  const OknoPudelka& Okno() const;
  QList<QWidget*> Dzieci() const;
};

// The boxes' interface, which the factory of the accessibility interfaces
// makes for them; installed once, before the first box.
void InstalujDostepnoscPudelek();

}  // namespace tarsel
