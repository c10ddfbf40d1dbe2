/*
 * Builds the update dialog's widgets by hand and hands the work to PrzebiegAktualizacji, which
 * reports back through the Akcja, Zakres and Pozycja overrides and through the Zakonczona
 * callback. A single-shot timer delays the start of the work. rozpoczeta_ then decides whether
 * closing dismisses the dialog or asks the work to cancel. Zakonczona records the outcome and
 * turns it into the dialog's result code.
 */
#include "online/okno_aktualizacji.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>

#include "online/wyglad_aktualizacji.h"

namespace tarsel {

namespace {

constexpr const char* StylPostepu =
    "QProgressBar { border: 1px solid #5A3210; border-radius: 3px; background: #2B1A0C; }"
    "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #FFD27A, stop:0.5 #F08A1C, stop:1 #B85A06); border-radius: 2px; }";

}  // namespace

TfrmAktualizacja::TfrmAktualizacja(QNetworkAccessManager& siec, Instalacja instalacja,
                                   const OfertaAktualizacji& oferta, const QString& obrazy, KrokiAktualizacji kroki,
                                   QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint),
      AdresPliku(oferta.AdresPliku),
      RozmiarPliku(oferta.RozmiarPliku),
      przebieg_(siec, std::move(instalacja), oferta, *this, [this](KoniecAktualizacji w) { Zakonczona(w); },
                std::move(kroki)) {
  setObjectName("frmAktualizacja");
  setWindowTitle("Tarsel SUDOKU");
  setFixedSize(RozmiarAktualizacji);

  auto* tlo = new QLabel(this);
  tlo->setObjectName("imgTlo");
  // The picture covers the whole window, whose size was fixed just above.
  tlo->setGeometry(rect());
  tlo->setPixmap(QPixmap(QDir(obrazy).filePath("aktualizacja.png")));

  prgPostep_ = new QProgressBar(this);
  prgPostep_->setObjectName("prgPostep");
  prgPostep_->setGeometry(PasekPostepu);
  prgPostep_->setTextVisible(false);
  prgPostep_->setStyleSheet(StylPostepu);
  // The bar starts in the offered size's blocks; Zakres may change the range later.
  prgPostep_->setRange(0, RozmiarPliku);
  prgPostep_->setValue(0);

  lblAkcja_ = new QLabel(this);
  lblAkcja_->setObjectName("lblAkcja");
  QFont czcionka("Liberation Sans");
  czcionka.setPixelSize(PikseleAkcji);
  czcionka.setBold(true);
  lblAkcja_->setFont(czcionka);
  lblAkcja_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(KolorAkcji.name()));
  // The label starts at MiejsceAkcji, has the same margin on the right as on the left, and reaches
  // the bottom edge.
  lblAkcja_->setGeometry(QRect(MiejsceAkcji, QSize(RozmiarAktualizacji.width() - 2 * MiejsceAkcji.x(),
                                                    RozmiarAktualizacji.height() - MiejsceAkcji.y())));
  lblAkcja_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblAkcja_->setText(QString::fromUtf8("sprawdzam wersję..."));

  imgZamknij_ = new QLabel(this);
  imgZamknij_->setObjectName("imgZamknij");
  imgZamknij_->setGeometry(ZamkniecieAktualizacji);
  imgZamknij_->setCursor(Qt::PointingHandCursor);
  // The close mark is a plain label, so its clicks are caught in eventFilter.
  imgZamknij_->installEventFilter(this);

  // Centred on the primary screen's free area; without a screen, Qt's own placement stays.
  if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
    QRect r(QPoint(), size());
    r.moveCenter(ekran->availableGeometry().center());
    move(r.topLeft());
  }

  tmrPostep_.setSingleShot(true);
  connect(&tmrPostep_, &QTimer::timeout, this, [this] {
    // Set before Start so that a close during the work cancels it and does not dismiss the dialog.
    rozpoczeta_ = true;
    przebieg_.Start();
  });
  tmrPostep_.start(OkresStartuAktualizacji);
}

TfrmAktualizacja::~TfrmAktualizacja() = default;

void TfrmAktualizacja::reject() {
  if (!rozpoczeta_) {
    // Stopping the timer means the work never begins, and koniec_ stays nullopt.
    tmrPostep_.stop();
    QDialog::reject();
    return;
  }
  // The dialog stays open; only Zakonczona closes it once the work has ended.
  przebieg_.Anuluj();
}

bool TfrmAktualizacja::eventFilter(QObject* obiekt, QEvent* e) {
  // Only a left-button release on the mark counts; other buttons and the press pass through.
  if (obiekt == imgZamknij_ && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    reject();
    return true;
  }
  return QDialog::eventFilter(obiekt, e);
}

void TfrmAktualizacja::Akcja(const QString& tekst) { lblAkcja_->setText(tekst); }
void TfrmAktualizacja::Zakres(int maksimum) { prgPostep_->setRange(0, maksimum); }
// QProgressBar ignores a value outside its range, so an overshoot is pinned to the maximum and the
// bar stays full.
void TfrmAktualizacja::Pozycja(int pozycja) { prgPostep_->setValue(std::min(pozycja, prgPostep_->maximum())); }

void TfrmAktualizacja::Zakonczona(KoniecAktualizacji wynik) {
  koniec_ = wynik;
  switch (wynik) {
    case KoniecAktualizacji::Zainstalowano: QDialog::done(Accepted); break;
    case KoniecAktualizacji::Anulowano: QDialog::done(Rejected); break;
    // Every other outcome closes with WynikPrzerwany (3), which differs from Accepted (1) and
    // Rejected (0).
    default: QDialog::done(WynikPrzerwany); break;
  }
}

}  // namespace tarsel
