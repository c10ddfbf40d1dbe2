#include "ui/glowna.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTime>
#include <optional>

#include "ui/dostepnosc_glownej.h"
#include "ui/godzina_dnia.h"
#include "ui/klawiatura.h"
#include "ui/obsluga.h"
#include "ui/polecenia_okna.h"
#include "ui/wskaznik.h"

namespace tarsel {

TGlowna::TGlowna(Foldery foldery, Rozmowa& rozmowa, const ZestawObrazow& obrazy, Zegar& zegar, GeneratorLosowy& los,
                 const KlawiszeSystemu& klawisze)
    : rozmowa_(rozmowa, okno_),
      obrazy_(obrazy),
      klawisze_(klawisze),
      zegar_(zegar),
      gra_(std::move(foldery), rozmowa_, zegar, los),
      powierzchnia_(SzerokoscPowierzchni, WysokoscPowierzchni, QImage::Format_RGB32),
      skladanie_(powierzchnia_, obrazy) {
  InstalujDostepnoscGlownej();
  setWindowTitle("Tarsel SUDOKU");
  setFixedSize(SzerokoscPowierzchni, WysokoscPowierzchni);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  powierzchnia_.fill(Qt::black);
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Krok(false); });
  timer_.start(OkresKlatki);
  NaSrodekEkranu();
}

// The surface's area centred on the primary screen's area left free by
// panels and docks (the window's frame is not known before it is shown).
void TGlowna::NaSrodekEkranu() {
  const QScreen* ekran = QGuiApplication::primaryScreen();
  if (ekran == nullptr) return;
  QRect r(QPoint(), size());
  r.moveCenter(ekran->availableGeometry().center());
  setGeometry(r);
}

// The window is repainted only when the frame changed. What the frame had
// to say is shown from the event loop once the tick has returned.
void TGlowna::Klatka() { Krok(true); }

void TGlowna::Krok(bool czekajNaObrazy) {
  const bool widoczna = isVisible() && !isMinimized();
  // Woken by the plan alone: what changes is only what changes by itself.
  const bool zPlanu = spiWidoczna_ && !obudzona_;
  if (spiWidoczna_ && widoczna) gra_.KlatkiPominiete(zegarStal_);
  spiWidoczna_ = obudzona_ = false;
  const StanOkna przed = okno_;
  const int zlozone = skladanie_.IleZlozonych();
  Klatka(widoczna, czekajNaObrazy);
  const bool zmiana = !(okno_ == przed) || (!zPlanu && skladanie_.IleZlozonych() != zlozone) ||
                      skladanie_.CzekaNaObrazy();
  // Two still frames in a row before sleeping: what one frame starts may
  // show in the next.
  cichychKlatek_ = zmiana ? 0 : cichychKlatek_ + 1;
  Zaplanuj(widoczna, cichychKlatek_ < 2 || QGuiApplication::mouseButtons() != Qt::NoButton);
}

void TGlowna::Zaplanuj(bool widoczna, bool ruch) {
  if (zamknij_) return;
  const auto za = PrzerwaDoKlatki(gra_, okno_, widoczna, ruch, zegar_.Teraz(), QTime::currentTime().msec());
  if (!za || *za > OkresKlatki) {
    spiWidoczna_ = widoczna;
    const StanGry& s = gra_.stan();
    zegarStal_ = s.Pauza || !s.WGrze() || s.EkranWyboru != 0;
  }
  if (!za) {
    timer_.stop();
    return;
  }
  // A moment of the clock a millisecond late rather than early: the timer
  // and the clock round apart, and a frame a hair early changes nothing.
  timer_.start(static_cast<int>(*za > OkresKlatki || !ruch ? *za + 1 : *za));
}

void TGlowna::Obudz() {
  if (zamknij_) return;
  cichychKlatek_ = 0;
  obudzona_ = true;
  if (!timer_.isActive() || timer_.remainingTime() > OkresKlatki) timer_.start(OkresKlatki);
}

void TGlowna::Klatka(bool widoczna, bool czekajNaObrazy) {
  okno_.WKlatce = true;
  const struct Koniec {
    bool& w;
    ~Koniec() { w = false; }
  } koniec{okno_.WKlatce};
  const QTime t = QTime::currentTime();
  // Left from the start until the first frame is on the screen.
  if (namalowana_ && widoczna) gra_.SprawdzOdlozoneZapisy();
  const GodzinaDnia teraz{t.hour(), t.minute(), t.second()};
  if (skladanie_.Klatka(gra_, okno_, widoczna, teraz, czekajNaObrazy)) update();
  if (widoczna)
    dostepnosc_.PoKlatce(*this, {gra_, okno_, teraz}, *czytnik_);
  UstawKursor();  // the highlights may have followed a change of screen
  if (!gra_.skrzynka().Pusta() && !doreczenie_) {
    doreczenie_ = true;
    QTimer::singleShot(0, this, [this] {
      doreczenie_ = false;
      Dorecz();
    });
  }
}

void TGlowna::Dorecz() {
  gra_.Dorecz();
  UstawKursor();
  Obudz();  // what the answers started shows in the next frames
}

void TGlowna::Pokaz() {
  Klatka(true, true);
  show();
}

// Scaled to fit in full screen only: a window shows the surface pixel for
// pixel, centred, whatever size it was forced to.
QRect TGlowna::ObszarPowierzchni() const {
  QSize s(SzerokoscPowierzchni, WysokoscPowierzchni);
  if (okno_.PelnyEkran) s.scale(size(), Qt::KeepAspectRatio);
  return QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
}

QPoint TGlowna::NaPowierzchnie(QPoint p) const {
  const QRect o = ObszarPowierzchni();
  if (o.width() <= 0 || o.height() <= 0) return p;
  return {(p.x() - o.x()) * SzerokoscPowierzchni / o.width(), (p.y() - o.y()) * WysokoscPowierzchni / o.height()};
}

QPoint TGlowna::ZPowierzchni(QPoint p) const {
  const QRect o = ObszarPowierzchni();
  return {o.x() + p.x() * o.width() / SzerokoscPowierzchni, o.y() + p.y() * o.height() / WysokoscPowierzchni};
}

void TGlowna::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect o = ObszarPowierzchni();
  if (o.size() != size()) p.fillRect(rect(), Qt::black);
  p.setRenderHint(QPainter::SmoothPixmapTransform, o.size() != powierzchnia_.size());
  p.drawImage(o, powierzchnia_);
  if (!namalowana_ && skladanie_.IleZlozonych() > 0) {
    namalowana_ = true;
    Obudz();  // the frames from now on look for saves left from before
    if (poPierwszejKlatce) poPierwszejKlatce();
  }
}

void TGlowna::UstawKursor() {
  const Qt::CursorShape k = okno_.KursorReki ? Qt::PointingHandCursor : Qt::ArrowCursor;
  if (cursor().shape() != k) setCursor(k);
}

void TGlowna::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Obudz();
  if (pokazane_) return;
  pokazane_ = true;
  // Once the window is up, not inside its showing.
  if (okno_.NowyKomunikat && okno_.KomunikatNaStarcie)
    QTimer::singleShot(0, this, [this] { PokazWiadomosc(okno_, *polecenia_); });
}

// The question, when there is one, is asked and answered here: a yes lets
// the window close even when saving the time or the player then fails.
void TGlowna::closeEvent(QCloseEvent* e) {
  if (!zamknij_) Obsluz(gra_, okno_, [this] { gra_.ZamknijGre([this] { zamknij_ = true; }); });
  if (!zamknij_) {
    e->ignore();
    return;
  }
  timer_.stop();
  e->accept();
}

bool TGlowna::event(QEvent* e) {
  if (e->type() == QEvent::WindowUnblocked) KlawiaturaWrocila();
  return QWidget::event(e);
}

// A size from outside is given back once: a window manager that sets it again
// keeps it (no endless exchange), and the surface is shown unscaled in the
// middle of the window.
void TGlowna::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Obudz();
  const QSize rozmiar(SzerokoscPowierzchni, WysokoscPowierzchni);
  if (okno_.PelnyEkran || size() == rozmiar || size() == odrzucony_) return;
  odrzucony_ = size();
  resize(rozmiar);
}

// --- Pointer and keys: the handlers change state, the next frame shows it;
// each shows a data error itself ---

namespace {

std::optional<PrzyciskMyszy> Przycisk(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return PrzyciskMyszy::Lewy;
    case Qt::MiddleButton: return PrzyciskMyszy::Srodkowy;
    case Qt::RightButton: return PrzyciskMyszy::Prawy;
    default: return std::nullopt;
  }
}

}  // namespace

void TGlowna::mousePressEvent(QMouseEvent* e) {
  Obudz();
  const auto przycisk = Przycisk(e->button());
  const QPoint p = NaPowierzchnie(e->position().toPoint());
  if (przycisk) MyszWcisnieta(gra_, okno_, *przycisk, p.x(), p.y());
}

void TGlowna::mouseMoveEvent(QMouseEvent* e) {
  Obudz();
  const QPoint p = NaPowierzchnie(e->position().toPoint());
  MyszPrzesunieta(gra_, okno_, p.x(), p.y());
  UstawKursor();
}

void TGlowna::mouseReleaseEvent(QMouseEvent* e) {
  Obudz();
  const auto przycisk = Przycisk(e->button());
  const QPoint p = NaPowierzchnie(e->position().toPoint());
  if (przycisk) MyszZwolniona(gra_, okno_, *polecenia_, *przycisk, p.x(), p.y());
  UstawKursor();
}

// Qt sends this in place of the second press of a double click.
void TGlowna::mouseDoubleClickEvent(QMouseEvent* e) {
  mousePressEvent(e);
  if (e->button() == Qt::LeftButton) MyszDwuklik(gra_, okno_);
  UstawKursor();
}

void TGlowna::keyPressEvent(QKeyEvent* e) {
  Obudz();
  KlawiszWcisniety(gra_, okno_, *polecenia_, e->key(), e->modifiers());
  for (const char32_t znak : e->text().toUcs4()) ZnakWpisany(gra_, okno_, *polecenia_, znak, e->modifiers());
}

// A held key repeats its presses only, as the value keys act on release.
void TGlowna::keyReleaseEvent(QKeyEvent* e) {
  Obudz();
  if (!e->isAutoRepeat()) KlawiszZwolniony(gra_, okno_, e->key());
}

bool TGlowna::focusNextPrevChild(bool) { return false; }

void TGlowna::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  KlawiaturaWrocila();
}

void TGlowna::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  Obudz();
}

void TGlowna::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange || e->type() == QEvent::ActivationChange) Obudz();
}

void TGlowna::KlawiaturaWrocila() {
  KlawiszeOdczytane(okno_, klawisze_.Modyfikatory());
  Obudz();
}

// --- The window's own commands ---

void TGlowna::UstawTrybEkranu() {
  Obudz();
  const bool pelny = gra_.Gracz().pelny_ekran;
  if (pelny == okno_.PelnyEkran) return;
  okno_.PelnyEkran = pelny;
  // Before the window is first shown only its state is set: Pokaz shows it
  // so, with its first frame.
  if (pelny) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (isVisible())
      showFullScreen();
    else
      setWindowState(windowState() | Qt::WindowFullScreen);
  } else {
    if (isVisible())
      showNormal();
    else
      setWindowState(windowState() & ~Qt::WindowFullScreen);
    setFixedSize(SzerokoscPowierzchni, WysokoscPowierzchni);
  }
  odrzucony_ = QSize();  // sizes of the change itself are no answer from outside
}

void TGlowna::UruchomGre() {
  gra_.UruchomGre();
  UstawTrybEkranu();
}

void TGlowna::UruchomGreNaStarcie() {
  gra_.UruchomGre(true);
  UstawTrybEkranu();
}

}  // namespace tarsel
