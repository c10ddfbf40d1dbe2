/*
 * Shows the active player's saved games in a modal picture dialog and routes every user action to
 * a ListaZapisanych object, which holds the rows, the selection and whether to close. Each action
 * runs inside Wykonaj, which reports errors through RaportBledu and then calls Odswiez to copy the
 * logic's state back into the list widget. Odswiez accepts the dialog once the logic says to
 * close. Enter and Esc reach the dialog through an event filter on the list box.
 */
#include "dialogs/zapisane.h"

#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>

#include "dialogs/gracze.h"
#include "dialogs/polozenie_okna.h"
#include "dialogs/przycisk_obrazkowy.h"
#include "dialogs/wyglad_okna.h"
#include "game/raport_bledu.h"

namespace tarsel {

namespace {

constexpr QSize RozmiarPrzycisku{136, 39};

}  // namespace

TfrmListaZapisow::TfrmListaZapisow(Gra& gra, Rozmowa& rozmowa, const QString& obrazy, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), rozmowa_(rozmowa), logika_(gra) {
  setObjectName("TfrmListaZapisow");
  setWindowTitle(QString::fromUtf8("Tarsel SUDOKU - Otwórz grę"));
  setFixedSize(RozmiarOknaZapisow);
  const QDir d(obrazy);
  TloOkna(this, "Image1", d.filePath("zapisy_lista.png"), RozmiarOknaZapisow);
  ListBoxZapisow_ = ListaOkna(this, "ListBoxZapisow");
  ListBoxZapisow_->setAccessibleName(QString::fromUtf8("Zapisane gry"));
  ListBoxZapisow_->installEventFilter(this);
  // Selection changes go straight to the logic without a refresh. Odswiez blocks signals, so its
  // own setCurrentRow does not echo back here.
  connect(ListBoxZapisow_, &QListWidget::currentRowChanged, this, [this](int w) { logika_.ZaznaczWiersz(w); });
  connect(ListBoxZapisow_, &QListWidget::itemDoubleClicked, this, [this] { Wykonaj([this] { logika_.Wybierz(); }); });
  auto* pnlWybierz = PrzyciskZPaska(this, "pnlWybierz", QRect({403, 299}, RozmiarPrzycisku),
                                    d.filePath("zapisy_otworz.png"), OffsetPrzyciskuOff, OffsetPrzyciskuOn);
  Opisz(pnlWybierz, "Otwórz", "Otwiera zaznaczoną zapisaną grę. Klawisz Enter.");
  connect(pnlWybierz, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { logika_.Wybierz(); }); });
  auto* btnWyjdz = PrzyciskZPaska(this, "btnWyjdz", QRect({403, 346}, RozmiarPrzycisku), d.filePath("gracze_wyjdz.png"),
                                  OffsetPrzyciskuOff, OffsetPrzyciskuOn);
  Opisz(btnWyjdz, "Wyjdź", "Zamyka listę zapisanych gier. Klawisz Esc.");
  connect(btnWyjdz, &QAbstractButton::clicked, this, &QDialog::reject);
  // Loads the list at construction, so the rows are in place before exec shows the dialog.
  Wykonaj([this] { logika_.Otworz(); });
}

template <typename Dzialanie>
void TfrmListaZapisow::Wykonaj(Dzialanie&& dzialanie) {
  RaportBledu(rozmowa_, dzialanie);
  Odswiez();
}

void TfrmListaZapisow::Odswiez() {
  {
    const QSignalBlocker blokada(ListBoxZapisow_);
    // Rows are rebuilt only when their count differs, so a refresh after opening or a selection
    // keeps the existing items and their scroll position.
    if (ListBoxZapisow_->count() != static_cast<int>(logika_.Wiersze().size())) {
      ListBoxZapisow_->clear();
      for (const std::string& w : logika_.Wiersze()) ListBoxZapisow_->addItem(QString::fromStdString(w));
    }
    ListBoxZapisow_->setCurrentRow(logika_.Zaznaczony());
  }
  // Focus returns to the list after every action, so Enter and Esc keep reaching the event filter.
  ListBoxZapisow_->setFocus();
  if (logika_.DoZamkniecia()) accept();
}

bool TfrmListaZapisow::eventFilter(QObject* obiekt, QEvent* e) {
  if (obiekt == ListBoxZapisow_ && e->type() == QEvent::KeyPress) {
    const int klawisz = static_cast<QKeyEvent*>(e)->key();
    if (KlawiszEnter(klawisz)) {
      Wykonaj([this] { logika_.Wybierz(); });
      return true;
    }
    if (klawisz == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(obiekt, e);
}

void TfrmListaZapisow::showEvent(QShowEvent* e) {
  UmiescNadOknem(*this);
  QDialog::showEvent(e);
}

void PokazListeZapisow(Gra& gra, Rozmowa& rozmowa, const QString& obrazy, QWidget* rodzic) {
  TfrmListaZapisow okno(gra, rozmowa, obrazy, rodzic);
  okno.exec();
}

}  // namespace tarsel
