// Shared by the box tests: the rendered window pictures and key presses.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <ostream>

namespace tarsel::testy {

inline const QString Obrazy = TARSEL_GAME_DIR "/Dane";

// A key as the player presses it: the key code, the text it types, and its
// modifiers (Shift for capitals).
struct Klawisz {
  const char* nazwa;
  Qt::Key kod;
  const char* tekst;
  Qt::KeyboardModifiers modyfikatory = Qt::NoModifier;
};

inline void Nacisnij(QWidget& okno, const Klawisz& k) {
  QTest::sendKeyEvent(QTest::Click, &okno, k.kod, QString::fromUtf8(k.tekst), k.modyfikatory);
}

inline void PrintTo(const Klawisz& k, std::ostream* os) { *os << k.nazwa; }

// Drags with the left button pressed at lokalny, then moved by o; how far
// the window went.
inline QPoint Przeciagnij(QWidget& okno, QPoint lokalny, QPoint o) {
  const QPoint start = okno.pos();
  const QPoint globalny = start + lokalny;
  QMouseEvent wcisniecie(QEvent::MouseButtonPress, lokalny, globalny, Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(&okno, &wcisniecie);
  QMouseEvent ruch(QEvent::MouseMove, lokalny + o, globalny + o, Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&okno, &ruch);
  QMouseEvent puszczenie(QEvent::MouseButtonRelease, lokalny + o, globalny + o, Qt::LeftButton, Qt::NoButton, {});
  QApplication::sendEvent(&okno, &puszczenie);
  return okno.pos() - start;
}

inline const Klawisz Esc{"Esc", Qt::Key_Escape, "\x1b"};
inline const Klawisz Enter{"Enter", Qt::Key_Return, "\r"};
inline const Klawisz EnterNum{"keypad Enter", Qt::Key_Enter, "\r", Qt::KeypadModifier};

}  // namespace tarsel::testy
