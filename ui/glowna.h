// TGlowna, the main window: a 1024 x 768 surface composed from the state,
// on a 30 ms frame, whenever what it shows changed, and painted by this
// widget. Handlers only change state; the next frame shows it. What the game
// has to say waits in its outbox until the event or the frame's tick that
// said it has returned; the window then shows it in the game's boxes. In a
// window the client area is 1024 x 768 and the surface is painted unscaled;
// in full screen it is scaled to fit, its aspect kept. Pointer positions
// are mapped back to surface pixels.
//
// The platform comes in through ports the program wires: the boxes
// (Rozmowa), the clock, the random generator, the keyboard's modifiers, and
// the commands that open the other parts' windows (Polecenia) and the
// screen reader (CzytnikEkranu).
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "board/generator_losowy.h"
#include "data/foldery.h"
#include "data/rozmowa.h"
#include "game/gra.h"
#include "game/zegar.h"
#include "ui/czytnik_ekranu.h"
#include "ui/klawisze_systemu.h"
#include "ui/lista_obrazow.h"
#include "ui/polecenia.h"
#include "ui/rozmowa_nad_oknem.h"
#include "ui/rytm_klatek.h"
#include "ui/skladanie_klatki.h"
#include "ui/stan_okna.h"
#include "ui/zmiany_dostepnosci.h"

namespace tarsel {

inline constexpr int SzerokoscPowierzchni = 1024;
inline constexpr int WysokoscPowierzchni = 768;

class TGlowna : public QWidget {
 public:
  TGlowna(Foldery foldery, Rozmowa& rozmowa, const ZestawObrazow& obrazy, Zegar& zegar, GeneratorLosowy& los,
          const KlawiszeSystemu& klawisze);

  Gra& gra() { return gra_; }
  const Gra& gra() const { return gra_; }
  StanOkna& okno() { return okno_; }
  const StanOkna& okno() const { return okno_; }
  // The boxes over this window, for the other parts' windows too: the
  // selection frame leaves the board while one is up.
  Rozmowa& rozmowa() { return rozmowa_; }
  const QImage& Powierzchnia() const { return powierzchnia_; }
  const SkladanieKlatki& Skladanie() const { return skladanie_; }
  // Called once, when the first composed frame has been painted.
  std::function<void()> poPierwszejKlatce;
  // The commands the handlers start; until set, none does anything.
  void UstawPolecenia(Polecenia& polecenia) { polecenia_ = &polecenia; }
  // The screen reader; until set, none listens. While one listens each
  // frame tells it what changed.
  void UstawCzytnik(CzytnikEkranu& czytnik) { czytnik_ = &czytnik; }

  // One frame now, its sheets waited for, then the next one planned: after
  // the frame step while something moves, else at the next moment the
  // picture changes by itself, or at the next input. The timer's frames
  // never wait for a sheet: a screen whose sheets are being decoded shows
  // at a later frame. What a frame has to say is shown once it has returned,
  // from the event loop.
  void Klatka();
  // Something from outside may have changed what the window shows: a frame
  // within the frame step.
  void Obudz();
  // Milliseconds to the planned frame, -1 while the window sleeps until an
  // input.
  int DoKlatki() const { return timer_.isActive() ? timer_.remainingTime() : -1; }
  // Shows the window with its first frame composed: the first picture it
  // shows is the whole screen.
  void Pokaz();
  // A point of the widget in surface pixels.
  QPoint NaPowierzchnie(QPoint p) const;
  // A surface pixel in widget coordinates.
  QPoint ZPowierzchni(QPoint p) const;
  // Centres the window on the screen (done when it is made).
  void NaSrodekEkranu();

  // Window or full screen, after the active player's pelny_ekran.
  void UstawTrybEkranu();
  // The active player's kind and list again, and the display mode.
  void UruchomGre();
  // The same at the program's start: the first frame does not wait for the
  // look for saved games.
  void UruchomGreNaStarcie();
  // Shows what waits in the game's outbox (not inside the frame's tick).
  void Dorecz();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  // Minimised and back: the frame follows.
  void changeEvent(QEvent* e) override;
  // Closing asks first about unsaved moves; a no keeps the window open.
  void closeEvent(QCloseEvent* e) override;
  // A modal window over this one has closed: it took the keyboard while it
  // was up, so the keys are read again.
  bool event(QEvent* e) override;
  // In a window, a size set from outside (a tiling window manager) is given
  // back to 1024 x 768.
  void resizeEvent(QResizeEvent* e) override;
  // The first showing opens a waiting news message marked for the start.
  void showEvent(QShowEvent* e) override;
  // Tab is a key of the game, not focus movement.
  bool focusNextPrevChild(bool next) override;
  // Back from another window: the keys are read again.
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void Krok(bool czekajNaObrazy);
  void Klatka(bool widoczna, bool czekajNaObrazy);
  void Zaplanuj(bool widoczna, bool ruch);
  void UstawKursor();
  // A window of the game has closed (or the focus came back): the held keys
  // as the system has them now.
  void KlawiaturaWrocila();
  QRect ObszarPowierzchni() const;

  StanOkna okno_;
  RozmowaNadOknem rozmowa_;
  const ZestawObrazow& obrazy_;
  const KlawiszeSystemu& klawisze_;
  const Zegar& zegar_;
  Gra gra_;
  BezPolecen bezPolecen_;
  Polecenia* polecenia_ = &bezPolecen_;
  BezCzytnika bezCzytnika_;
  CzytnikEkranu* czytnik_ = &bezCzytnika_;
  QImage powierzchnia_;
  SkladanieKlatki skladanie_;
  QTimer timer_;
  // The window sleeps past frames while nothing changes: whether it was
  // shown then, and whether the game's clock stood still.
  bool spiWidoczna_ = false;
  bool zegarStal_ = false;
  int cichychKlatek_ = 0;  // frames in a row that changed nothing
  bool obudzona_ = false;  // by an input or from outside since the last frame
  bool pokazane_ = false;
  bool namalowana_ = false;  // a composed frame has been painted
  bool doreczenie_ = false;  // a delivery of the outbox is queued
  bool zamknij_ = false;     // the player let the window close: no more frames
  QSize odrzucony_;          // the last size set from outside and given back
  ZmianyDostepnosci dostepnosc_;
};

}  // namespace tarsel
