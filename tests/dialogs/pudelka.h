// Shared by the box tests: the rendered window pictures and key presses.
#pragma once

#include <QKeyEvent>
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

inline const Klawisz Esc{"Esc", Qt::Key_Escape, "\x1b"};
inline const Klawisz Enter{"Enter", Qt::Key_Return, "\r"};
inline const Klawisz EnterNum{"keypad Enter", Qt::Key_Enter, "\r", Qt::KeypadModifier};

}  // namespace tarsel::testy
