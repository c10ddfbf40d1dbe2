// The look the picture dialogs share: a background picture over the whole
// page, and the list box of the players and saved games (rows on the
// background's cloth, the selected row light green, no hover highlight, a
// vertical scroll bar only).
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QKeyEvent;
class QLabel;
class QListWidget;
class QWidget;

namespace tarsel {

inline constexpr QRect MiejsceListyOkna{12, 71, 378, 314};

// A label showing the picture file, at (0, 0) in the size of the page.
QLabel* TloOkna(QWidget* strona, const char* nazwa, const QString& plik, QSize rozmiar);

// The list box at MiejsceListyOkna of the page.
QListWidget* ListaOkna(QWidget* strona, const char* nazwa);

// Return or the keypad's Enter.
inline bool KlawiszEnter(int klawisz) { return klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter; }

// Whether the key typed the letter, in either case.
bool KlawiszLitery(const QKeyEvent* e, char litera);

}  // namespace tarsel
