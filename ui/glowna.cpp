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

#include "game/raport_bledu.h"
#include "ui/dostepnosc_glownej.h"
#include "ui/godzina_dnia.h"
#include "ui/klawiatura.h"
#include "ui/wskaznik.h"

namespace tarsel {

TGlowna::TGlowna(Foldery foldery, Rozmowa& rozmowa, const ZestawObrazow& obrazy, std::uint32_t ziarno)
    : rozmowa_(rozmowa),
      obrazy_(obrazy),
      los_(ziarno),
      gra_(std::move(foldery), rozmowa, zegar_, los_),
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
  timer_.setInterval(OkresKlatki);
  connect(&timer_, &QTimer::timeout, this, [this] { Klatka(); });
  timer_.start();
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

// The state step runs with the surface free: a box it opens runs its own
// event loop, in which this timer keeps drawing the board behind the box.
// The window is repainted only when the frame changed.
void TGlowna::Klatka() { Klatka(isVisible() && !isMinimized()); }

void TGlowna::Klatka(bool widoczna) {
  const QTime t = QTime::currentTime();
  // Left from the start until the first frame is on the screen.
  if (namalowana_ && widoczna) gra_.SprawdzOdlozoneZapisy();
  const GodzinaDnia teraz{t.hour(), t.minute(), t.second()};
  if (skladanie_.Klatka(gra_, okno_, widoczna, teraz)) update();
  if (widoczna)
    dostepnosc_.PoKlatce(*this, {gra_, okno_, teraz}, czytnikSlucha && czytnikSlucha() ? doCzytnika : DoCzytnika());
  UstawKursor();  // the highlights may have followed a change of screen
}

void TGlowna::Pokaz() {
  Klatka(true);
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
    if (poPierwszejKlatce) poPierwszejKlatce();
  }
}

void TGlowna::UstawKursor() {
  const Qt::CursorShape k = okno_.KursorReki ? Qt::PointingHandCursor : Qt::ArrowCursor;
  if (cursor().shape() != k) setCursor(k);
}

void TGlowna::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (pokazane_) return;
  pokazane_ = true;
  // Once the window is up, not inside its showing.
  if (okno_.NowyKomunikat && okno_.KomunikatNaStarcie) QTimer::singleShot(0, this, [this] { pokazOstatniKomunikat(); });
}

void TGlowna::closeEvent(QCloseEvent* e) {
  bool zamknij = true;
  const bool udane = RaportBledu(rozmowa_, [&] { zamknij = gra_.ZamknijGre(); });
  if (udane && !zamknij) {
    e->ignore();
    return;
  }
  timer_.stop();
  e->accept();
}

// A size from outside is given back once: a window manager that sets it again
// keeps it (no endless exchange), and the surface is shown unscaled in the
// middle of the window.
void TGlowna::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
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
  const auto przycisk = Przycisk(e->button());
  const QPoint p = NaPowierzchnie(e->position().toPoint());
  if (przycisk) MyszWcisnieta(gra_, okno_, *przycisk, p.x(), p.y());
}

void TGlowna::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = NaPowierzchnie(e->position().toPoint());
  MyszPrzesunieta(gra_, okno_, p.x(), p.y());
  UstawKursor();
}

void TGlowna::mouseReleaseEvent(QMouseEvent* e) {
  const auto przycisk = Przycisk(e->button());
  const QPoint p = NaPowierzchnie(e->position().toPoint());
  if (przycisk) MyszZwolniona(gra_, okno_, *this, *przycisk, p.x(), p.y());
  UstawKursor();
}

// Qt sends this in place of the second press of a double click.
void TGlowna::mouseDoubleClickEvent(QMouseEvent* e) {
  mousePressEvent(e);
  if (e->button() == Qt::LeftButton) MyszDwuklik(gra_, okno_);
  UstawKursor();
}

void TGlowna::keyPressEvent(QKeyEvent* e) {
  KlawiszWcisniety(gra_, okno_, *this, e->key(), e->modifiers());
  for (const char32_t znak : e->text().toUcs4()) ZnakWpisany(gra_, okno_, *this, znak, e->modifiers());
}

// A held key repeats its presses only, as the value keys act on release.
void TGlowna::keyReleaseEvent(QKeyEvent* e) {
  if (!e->isAutoRepeat()) KlawiszZwolniony(gra_, okno_, e->key());
}

bool TGlowna::focusNextPrevChild(bool) { return false; }

void TGlowna::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  KlawiaturaWrocila();
}

void TGlowna::KlawiaturaWrocila() {
  if (modyfikatory) KlawiszeOdczytane(okno_, modyfikatory());
}

// --- Polecenia ---

// The window took the keyboard while it was open: what it took is read
// again when it has closed.
template <typename... Argumenty>
void TGlowna::Wywolaj(const std::function<void(Argumenty...)>& f, Argumenty... a) {
  if (!f) return;
  f(a...);
  KlawiaturaWrocila();
}

void TGlowna::okienko_pomoc() { Wywolaj(okienka.pomoc); }
void TGlowna::okienko_graczy() { Wywolaj(okienka.gracze); }
void TGlowna::okienko_Ustawien() { Wywolaj(okienka.ustawienia); }
void TGlowna::okienko_tajemnice() { Wywolaj(okienka.tajemnice); }
void TGlowna::okienko_zapisow() { Wywolaj(okienka.zapisy); }
void TGlowna::okienko_drukuj_opcje(int tryb) { Wywolaj(okienka.drukuj, tryb); }
void TGlowna::pokazOstatniKomunikat() {
  Wywolaj(okienka.komunikat);
  okno_.NowyKomunikat = false;
}

void TGlowna::UstawTrybEkranu() {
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

void TGlowna::ZamknijOkno() { close(); }

}  // namespace tarsel
