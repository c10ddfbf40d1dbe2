/*
 * Builds the widgets that the picture dialogs share: a background label parented to the page, so
 * it is freed with the page, and a list box placed, fonted and styled the same way in every
 * dialog. It also holds the letter-key test the dialogs use.
 */
#include "dialogs/wyglad_okna.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include "dialogs/okno_pudelka.h"

namespace tarsel {

namespace {

// With a transparent background and no hover colour, the rows sit on the picture's cloth. The
// scroll bar's add and sub lines take the 16px margins at each end.
constexpr const char* StylListy =
    "QListWidget { border: 0; background: transparent; color: #E8F0E6; outline: 0; }"
    "QListWidget::item:hover:!selected { background: transparent; }"
    "QListWidget::item:selected { background: #C5D7C2; color: #195811; }"
    "QScrollBar:vertical { background: #2C7122; width: 16px; margin: 16px 0; }"
    "QScrollBar::handle:vertical { background: #4E9142; min-height: 20px; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {"
    " background: silver; height: 16px; subcontrol-origin: margin; }";

}  // namespace

QLabel* TloOkna(QWidget* strona, const char* nazwa, const QString& plik, QSize rozmiar) {
  auto* l = new QLabel(strona);
  l->setObjectName(nazwa);
  l->setGeometry(QRect(QPoint(0, 0), rozmiar));
  l->setPixmap(QPixmap(plik));
  return l;
}

// Compares the typed text rather than the key code, so a letter typed with Shift or Caps Lock
// still matches.
bool KlawiszLitery(const QKeyEvent* e, char litera) {
  return e->text().compare(QString(QLatin1Char(litera)), Qt::CaseInsensitive) == 0;
}

QListWidget* ListaOkna(QWidget* strona, const char* nazwa) {
  auto* l = new QListWidget(strona);
  l->setObjectName(nazwa);
  l->setGeometry(MiejsceListyOkna);
  l->setFont(CzcionkaPudelka());
  l->setStyleSheet(StylListy);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return l;
}

}  // namespace tarsel
