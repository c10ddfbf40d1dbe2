/*
 * Builds the options window from ParyOpcji. Each choice is a pair of labels in the same place: the
 * unmarked image, with the marked image over it while marked. The dialog's event filter catches
 * presses on either one and passes them to Opcje::Kliknij. Odswiez then sets visibility and
 * accessibility texts again from logika_. Saving runs zapisz_zmiany before accept. Every close
 * passes through done, which runs the closing rule; both calls run inside RaportBledu.
 */
#include "dialogs/okno_opcji.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>

#include "dialogs/polozenie_okna.h"
#include "dialogs/przycisk_obrazkowy.h"
#include "dialogs/wyglad_okna.h"
#include "game/raport_bledu.h"

namespace tarsel {

namespace {

QLabel* Obraz(QWidget* rodzic, const QString& nazwa, QPoint miejsce, const QDir& d) {
  auto* l = new QLabel(rodzic);
  l->setObjectName(nazwa);
  l->setGeometry(QRect(miejsce, RozmiarZnacznika));
  l->setPixmap(QPixmap(d.filePath(nazwa + ".png")));
  return l;
}

}  // namespace

TFOpcje::TFOpcje(Gra& gra, Rozmowa& rozmowa, const QString& obrazy, QWidget* rodzic, NoweWersje noweWersje)
    : QDialog(rodzic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      rozmowa_(rozmowa),
      logika_(gra),
      noweWersje_(noweWersje) {
  setObjectName("TFOpcje");
  setWindowTitle(QString::fromUtf8("Tarsel SUDOKU - OPCJE"));
  setFixedSize(RozmiarOknaOpcji);
  const QDir d(obrazy);
  TloOkna(this, "Image1", d.filePath(noweWersje == NoweWersje::ZPakietow ? "opcje_pakiet.png" : "opcje.png"),
          RozmiarOknaOpcji);
  for (std::size_t i = 0; i < ParyOpcji.size(); ++i) {
    const ParaOpcji& p = ParyOpcji[i];
    const QString nazwa = QString::fromLatin1(p.nazwa);
    // The marked image is created second, so it lies over the unmarked one; hiding it lets the
    // unmarked image show.
    a_[i] = Obraz(this, nazwa + "_a", {p.x, p.y}, d);
    b_[i] = Obraz(this, nazwa + "_b", {p.x, p.y}, d);
    a_[i]->setCursor(Qt::PointingHandCursor);
    // In groups other than Pomijanie the marked image keeps the default cursor.
    if (p.grupa == GrupaOpcji::Pomijanie) b_[i]->setCursor(Qt::PointingHandCursor);
    a_[i]->installEventFilter(this);
    b_[i]->installEventFilter(this);
  }
  auto* zapisz = PrzyciskZPaska(this, "prz_zapisz", QRect({310, 358}, RozmiarPrzyciskuOpcji),
                                d.filePath("opcje_zapisz.png"), OffsetPrzyciskuPoza, OffsetPrzyciskuNa);
  Opisz(zapisz, "Zapisz zmiany", "Zapisuje opcje i zamyka okno.");
  connect(zapisz, &QAbstractButton::clicked, this, [this] {
    RaportBledu(rozmowa_, [this] { logika_.zapisz_zmiany(); });
    accept();
  });
  auto* zamknij = PrzyciskZPaska(this, "prz_zamknij", QRect({310, 397}, RozmiarPrzyciskuOpcji),
                                 d.filePath("opcje_zamknij.png"), OffsetPrzyciskuPoza, OffsetPrzyciskuNa);
  Opisz(zamknij, "Zamknij", "Zamyka okno; o zmienionych opcjach pyta, czy je zapisać. Klawisz Esc.");
  connect(zamknij, &QAbstractButton::clicked, this, &QDialog::reject);
  // The marks are taken from the active player before the first Odswiez draws them.
  logika_.Ustaw();
  Odswiez();
}

// Each mark is named by the text beside it; its description says the group
// and whether it is marked.
void TFOpcje::Odswiez() {
  for (std::size_t i = 0; i < ParyOpcji.size(); ++i) {
    const int n = static_cast<int>(i);
    const ParaOpcji& p = ParyOpcji[i];
    const bool zaznaczona = logika_.Zaznaczona(n);
    // A choice is hidden when Opcje says so, and the update choices are hidden for packaged
    // builds, whose background already says so.
    const bool widoczna =
        Opcje::Widoczna(n) && !(noweWersje_ == NoweWersje::ZPakietow && p.grupa == GrupaOpcji::Aktualizacja);
    a_[i]->setVisible(widoczna);
    b_[i]->setVisible(widoczna && zaznaczona);
    // Pairs without a text beside them get no accessible name or description.
    if (p.napis == nullptr) continue;
    // The group header's line breaks become spaces so the description reads as one line.
    const QString opis = QString::fromUtf8(NaglowekGrupy(p.grupa)).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char(' ') +
                         QString::fromUtf8(zaznaczona ? "zaznaczone." : "niezaznaczone.");
    for (QLabel* l : {a_[i], b_[i]}) {
      l->setAccessibleName(QString::fromUtf8(p.napis));
      l->setAccessibleDescription(opis);
    }
  }
}

void TFOpcje::done(int r) {
  // This also runs after saving, since accept ends here too.
  RaportBledu(rozmowa_, [this] { logika_.Zamknij(); });
  QDialog::done(r);
}

bool TFOpcje::eventFilter(QObject* obiekt, QEvent* e) {
  // Only left presses are taken. Returning true keeps the press from reaching the label.
  if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    for (std::size_t i = 0; i < ParyOpcji.size(); ++i)
      if (obiekt == a_[i] || obiekt == b_[i]) {
        logika_.Kliknij(static_cast<int>(i));
        Odswiez();
        return true;
      }
  }
  return QDialog::eventFilter(obiekt, e);
}

void TFOpcje::showEvent(QShowEvent* e) {
  // The window is placed before Qt shows it.
  UmiescNadOknem(*this);
  QDialog::showEvent(e);
}

void PokazOpcje(Gra& gra, Rozmowa& rozmowa, const QString& obrazy, QWidget* rodzic, NoweWersje noweWersje) {
  // The dialog lives on the stack and is freed when exec returns.
  TFOpcje okno(gra, rozmowa, obrazy, rodzic, noweWersje);
  okno.exec();
}

}  // namespace tarsel
