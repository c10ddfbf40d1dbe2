/*
 * The players dialog: a QStackedWidget with a list page and a name page, every decision kept in
 * logika_. Each user action runs through Wykonaj, which reports errors through rozmowa and then
 * Odswiez, which rebuilds the list, buttons, name field and page from logika_'s state. Keys on the
 * list and the name field are caught by eventFilter; closing goes through done, which asks logika_
 * whether it may close.
 */
#include "dialogs/gracze.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStackedWidget>

#include "dialogs/okno_pudelka.h"
#include "dialogs/polozenie_okna.h"
#include "dialogs/przycisk_obrazkowy.h"
#include "dialogs/wyglad_okna.h"
#include "game/raport_bledu.h"

namespace tarsel {

namespace {

// One state of a strip button; the strip holds the normal and highlighted pictures at
// OffsetPrzyciskuOff and OffsetPrzyciskuOn.
constexpr QSize RozmiarPrzycisku{136, 39};
constexpr QRect MiejsceNazwy{112, 203, 313, 30};

QPixmap Czesc(const QPixmap& pasek, int offset) { return CzescPaska(pasek, offset, RozmiarPrzycisku); }

QLabel* Tlo(QWidget* strona, const char* nazwa, const QString& plik) {
  return TloOkna(strona, nazwa, plik, RozmiarOknaGraczy);
}

}  // namespace

TfrmListaGraczy::TfrmListaGraczy(PlikGraczy& gracze, Rozmowa& rozmowa, bool brakGraczy, bool* oknoDialogu,
                                 const QString& obrazy, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      rozmowa_(rozmowa),
      logika_(gracze, rozmowa, brakGraczy, oknoDialogu),
      obrazy_(obrazy) {
  setObjectName("TfrmListaGraczy");
  setWindowTitle(QString::fromUtf8("Tarsel SUDOKU - Wybór gracza"));
  setFixedSize(RozmiarOknaGraczy);
  const QDir d(obrazy);

  Notebook1_ = new QStackedWidget(this);
  Notebook1_->setObjectName("Notebook1");
  // Fills the whole dialog; the list is page 0 and the name page 1, in addWidget order, which
  // Odswiez relies on.
  Notebook1_->setGeometry(rect());

  auto* lista = new QWidget;
  Tlo(lista, "Image1", d.filePath("gracze_lista.png"));
  ListBoxGraczy_ = ListaOkna(lista, "ListBoxGraczy");
  ListBoxGraczy_->setAccessibleName(QString::fromUtf8("Gracze"));
  ListBoxGraczy_->installEventFilter(this);
  // Only informs logika_, without a refresh; Odswiez blocks this signal while refilling so clear
  // and setCurrentRow do not feed back.
  connect(ListBoxGraczy_, &QListWidget::currentRowChanged, this, [this](int w) { logika_.ZaznaczWiersz(w); });
  connect(ListBoxGraczy_, &QListWidget::itemDoubleClicked, this, [this] { Wykonaj([this] { logika_.Wybierz(); }); });
  auto* dodaj = Przycisk(lista, "pnlDodaj", {403, 71}, "gracze_dodaj_przycisk.png");
  Opisz(dodaj, "Dodaj", "Dodaje nowego gracza. Klawisz Insert.");
  connect(dodaj, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { logika_.Dodaj(); }); });
  pnlPopraw_ = Przycisk(lista, "pnlPopraw", {403, 119}, "gracze_popraw_przycisk.png");
  Opisz(pnlPopraw_, "Popraw", "Zmienia imię zaznaczonego gracza.");
  connect(pnlPopraw_, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { logika_.Popraw(); }); });
  pnlUsun_ = Przycisk(lista, "pnlUsun", {403, 167}, "gracze_usun.png");
  Opisz(pnlUsun_, "Usuń", "Usuwa zaznaczonego gracza. Klawisz Delete.");
  connect(pnlUsun_, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { logika_.Usun(); }); });
  pnlWybierz_ = Przycisk(lista, "pnlWybierz", {403, 299}, "gracze_wybierz.png");
  Opisz(pnlWybierz_, "Wybierz", "Gra jako zaznaczony gracz. Klawisz Enter.");
  connect(pnlWybierz_, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { logika_.Wybierz(); }); });
  auto* wyjdz = Przycisk(lista, "btnWyjdz", {403, 346}, "gracze_wyjdz.png");
  Opisz(wyjdz, "Wyjdź", "Zamyka listę graczy. Klawisz Esc.");
  connect(wyjdz, &QAbstractButton::clicked, this, &QDialog::reject);
  Notebook1_->addWidget(lista);

  auto* nazwa = new QWidget;
  Tlo(nazwa, "Image2", d.filePath("gracze_dodaj.png"));
  // Laid over the adding background and shown only while a name is being corrected.
  ImgPopraw_ = Tlo(nazwa, "ImgPopraw", d.filePath("gracze_popraw.png"));
  ImgPopraw_->hide();
  edNazwa_ = new QLineEdit(nazwa);
  edNazwa_->setObjectName("edNazwa");
  edNazwa_->setAccessibleName(QString::fromUtf8("Imię gracza"));
  edNazwa_->setGeometry(MiejsceNazwy);
  edNazwa_->setAlignment(Qt::AlignCenter);
  edNazwa_->setMaxLength(MaksDlugoscNazwy);
  edNazwa_->setFont(CzcionkaPudelka());
  edNazwa_->setFrame(false);
  edNazwa_->installEventFilter(this);
  // Every edit goes to logika_; Odswiez sets the text back only when it differs, and with signals
  // blocked, so typing is not echoed or its cursor reset.
  connect(edNazwa_, &QLineEdit::textChanged, this,
          [this](const QString& t) { logika_.UstawNazwe(t.toUtf8().toStdString()); });
  // Both pictures are loaded once; Odswiez swaps btnOK_'s pictures and description by mode.
  ImgPrzDodaj_ = QPixmap(d.filePath("gracze_dodaj_przycisk.png"));
  ImgPrzPopraw_ = QPixmap(d.filePath("gracze_popraw_przycisk.png"));
  btnOK_ = Przycisk(nazwa, "btnOK", {111, 296}, "gracze_dodaj_przycisk.png");
  connect(btnOK_, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { logika_.Zatwierdz(); }); });
  auto* anuluj = Przycisk(nazwa, "btnAnuluj", {289, 296}, "gracze_anuluj.png");
  Opisz(anuluj, "Anuluj", "Wraca do listy graczy bez zmian. Klawisz Esc.");
  connect(anuluj, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { logika_.Anuluj(); }); });
  Notebook1_->addWidget(nazwa);

  // Sets the starting state, then the refresh picks the page and focus.
  Wykonaj([this] { logika_.Otworz(); });
}

PrzyciskObrazkowy* TfrmListaGraczy::Przycisk(QWidget* strona, const char* nazwa, QPoint miejsce,
                                             const QString& plik) {
  return PrzyciskZPaska(strona, nazwa, QRect(miejsce, RozmiarPrzycisku), QDir(obrazy_).filePath(plik),
                        OffsetPrzyciskuOff, OffsetPrzyciskuOn);
}

template <typename Dzialanie>
void TfrmListaGraczy::Wykonaj(Dzialanie&& dzialanie) {
  // Odswiez runs even after a reported error, so the widgets show logika_'s state after any
  // action.
  RaportBledu(rozmowa_, dzialanie);
  Odswiez();
}

void TfrmListaGraczy::Odswiez() {
  {
    const QSignalBlocker blokada(ListBoxGraczy_);
    ListBoxGraczy_->clear();
    for (const std::string& w : logika_.Wiersze()) ListBoxGraczy_->addItem(QString::fromStdString(w));
    ListBoxGraczy_->setCurrentRow(logika_.Zaznaczony());
  }
  pnlPopraw_->setVisible(logika_.PokazPopraw());
  pnlUsun_->setVisible(logika_.PokazUsun());
  pnlWybierz_->setVisible(logika_.PokazWybierz());

  const bool poprawianie = logika_.Tryb() == TrybNazwy::Poprawianie;
  ImgPopraw_->setVisible(poprawianie);
  const QPixmap& ok = poprawianie ? ImgPrzPopraw_ : ImgPrzDodaj_;
  btnOK_->UstawObrazy(Czesc(ok, OffsetPrzyciskuOff), Czesc(ok, OffsetPrzyciskuOn));
  if (poprawianie)
    Opisz(btnOK_, "Popraw", "Zapisuje zmienione imię gracza. Klawisz Enter.");
  else
    Opisz(btnOK_, "Dodaj", "Dodaje gracza o wpisanym imieniu. Klawisz Enter.");
  const QString nazwa = QString::fromStdString(logika_.Nazwa());
  // Compared first so that an unchanged name leaves the field and its cursor alone.
  if (edNazwa_->text() != nazwa) {
    const QSignalBlocker blokada(edNazwa_);
    edNazwa_->setText(nazwa);
  }

  const bool naNazwie = logika_.Strona() == StronaGraczy::Nazwa;
  Notebook1_->setCurrentIndex(naNazwie ? 1 : 0);
  if (naNazwie)
    edNazwa_->setFocus();
  else
    ListBoxGraczy_->setFocus();
  // Goes through done below, so logika_.Zamknij still decides.
  if (logika_.DoZamkniecia()) done(QDialog::Accepted);
}

void TfrmListaGraczy::done(int r) {
  bool mozna = true;
  RaportBledu(rozmowa_, [&] { mozna = logika_.Zamknij(); });
  // When logika_ refuses, the dialog stays open and shows its current state.
  if (!mozna) {
    Odswiez();
    return;
  }
  // Once a player is chosen the result is Accepted even for a reject, e.g. Esc.
  QDialog::done(logika_.Wynik() == WynikGraczy::Wybrano ? QDialog::Accepted : r);
}

bool TfrmListaGraczy::eventFilter(QObject* obiekt, QEvent* e) {
  // Only key presses are handled; keys not listed return false so the list and the field keep
  // their own handling, such as arrows and typing.
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(obiekt, e);
  const int klawisz = static_cast<QKeyEvent*>(e)->key();
  if (obiekt == ListBoxGraczy_) {
    if (klawisz == Qt::Key_Insert) {
      Wykonaj([this] { logika_.Dodaj(); });
    } else if (klawisz == Qt::Key_Delete) {
      Wykonaj([this] { logika_.Usun(); });
    } else if (KlawiszEnter(klawisz)) {
      Wykonaj([this] { logika_.Wybierz(); });
    } else if (klawisz == Qt::Key_Escape) {
      reject();
    } else {
      return false;
    }
    return true;
  }
  if (obiekt == edNazwa_) {
    if (KlawiszEnter(klawisz)) {
      Wykonaj([this] { logika_.Zatwierdz(); });
    } else if (klawisz == Qt::Key_Escape) {
      // Esc on the name page returns to the list through logika_ instead of closing the dialog.
      Wykonaj([this] { logika_.Anuluj(); });
    } else {
      return false;
    }
    return true;
  }
  return QDialog::eventFilter(obiekt, e);
}

void TfrmListaGraczy::showEvent(QShowEvent* e) {
  // Positioned before the base show, so the window appears in place.
  UmiescNaEkranie(*this);
  QDialog::showEvent(e);
}

WynikGraczy PokazListeGraczy(PlikGraczy& gracze, Rozmowa& rozmowa, bool brakGraczy, bool* oknoDialogu,
                             const QString& obrazy, QWidget* rodzic) {
  TfrmListaGraczy okno(gracze, rozmowa, brakGraczy, oknoDialogu, obrazy, rodzic);
  okno.exec();
  // The result is read after exec ends, while the dialog still exists.
  return okno.Wynik();
}

}  // namespace tarsel
