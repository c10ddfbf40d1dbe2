// TGlowna, the main window: a 1024 x 768 surface composed from the state,
// on a 30 ms frame, whenever what it shows changed, and painted by this
// widget. Handlers only change state; the next frame shows it. In a window
// the client area is 1024 x 768 and the surface is painted unscaled; in
// full screen it is scaled to fit, its aspect kept. Pointer positions are
// mapped back to surface pixels.
#pragma once

#include <QAccessible>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "data/foldery.h"
#include "data/rozmowa.h"
#include "game/generator_losowy.h"
#include "game/gra.h"
#include "game/zegar.h"
#include "ui/lista_obrazow.h"
#include "ui/polecenia.h"
#include "ui/skladanie_klatki.h"
#include "ui/stan_okna.h"
#include "ui/zmiany_dostepnosci.h"

namespace tarsel {

inline constexpr int SzerokoscPowierzchni = 1024;
inline constexpr int WysokoscPowierzchni = 768;
inline constexpr int OkresKlatki = 30;  // ms

class TGlowna : public QWidget, public Polecenia {
 public:
  // The windows of the other parts of the game; each returns when its window
  // has closed. Unset ones do nothing.
  struct Okienka {
    std::function<void()> pomoc, gracze, ustawienia, tajemnice, zapisy, komunikat;
    std::function<void(int)> drukuj;
  };

  TGlowna(Foldery foldery, Rozmowa& rozmowa, const ZestawObrazow& obrazy, std::uint32_t ziarno);

  Gra& gra() { return gra_; }
  const Gra& gra() const { return gra_; }
  StanOkna& okno() { return okno_; }
  const StanOkna& okno() const { return okno_; }
  const QImage& Powierzchnia() const { return powierzchnia_; }
  const SkladanieKlatki& Skladanie() const { return skladanie_; }
  // Called once, when the first composed frame has been painted.
  std::function<void()> poPierwszejKlatce;
  Okienka okienka;
  // The keyboard modifiers held now, as the system reports them; read when
  // the window gets the keyboard back.
  std::function<Qt::KeyboardModifiers()> modyfikatory = [] { return QGuiApplication::queryKeyboardModifiers(); };
  // Whether assistive technology listens, and where its events go: while it
  // listens each frame tells it what changed.
  std::function<bool()> czytnikSlucha = [] { return QAccessible::isActive(); };
  DoCzytnika doCzytnika = &QAccessible::updateAccessibility;

  // One frame now (the timer's tick).
  void Klatka();
  // Shows the window with its first frame composed: the first picture it
  // shows is the whole screen.
  void Pokaz();
  // A point of the widget in surface pixels.
  QPoint NaPowierzchnie(QPoint p) const;
  // A surface pixel in widget coordinates.
  QPoint ZPowierzchni(QPoint p) const;
  // Centres the window on the screen (done when it is made).
  void NaSrodekEkranu();

  // Polecenia.
  void okienko_pomoc() override;
  void okienko_graczy() override;
  void okienko_Ustawien() override;
  void okienko_tajemnice() override;
  void okienko_zapisow() override;
  void okienko_drukuj_opcje(int tryb) override;
  void pokazOstatniKomunikat() override;
  void UstawTrybEkranu() override;
  void UruchomGre() override;
  // The same at the program's start: the first frame does not wait for the
  // look for saved games.
  void UruchomGreNaStarcie();
  void ZamknijOkno() override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // In a window, a size set from outside (a tiling window manager) is given
  // back to 1024 x 768.
  void resizeEvent(QResizeEvent* e) override;
  // The first showing opens a waiting news message marked for the start.
  void showEvent(QShowEvent* e) override;
  // Tab is a key of the game, not focus movement.
  bool focusNextPrevChild(bool next) override;
  // Back from another window: the keys are read again.
  void focusInEvent(QFocusEvent* e) override;

 private:
  void Klatka(bool widoczna);
  void UstawKursor();
  // A window of the game has closed (or the focus came back): the held keys
  // as the system has them now.
  void KlawiaturaWrocila();
  template <typename... Argumenty>
  void Wywolaj(const std::function<void(Argumenty...)>& f, Argumenty... a);
  QRect ObszarPowierzchni() const;

  Rozmowa& rozmowa_;
  const ZestawObrazow& obrazy_;
  ZegarSystemowy zegar_;
  GeneratorZZiarnem los_;
  Gra gra_;
  StanOkna okno_;
  QImage powierzchnia_;
  SkladanieKlatki skladanie_;
  QTimer timer_;
  bool pokazane_ = false;
  bool namalowana_ = false;  // a composed frame has been painted
  QSize odrzucony_;          // the last size set from outside and given back
  ZmianyDostepnosci dostepnosc_;
};

}  // namespace tarsel
