/*
 * The print options box: two radio buttons for the sheet and two strip buttons over the box's
 * picture. The print button and Enter lead to Drukuj, which hands the chosen sheet to the printer,
 * closes the box and only then reports a failed print through rozmowa. PokazDrukujOpcje builds a
 * new box for each showing, so the clean puzzle starts chosen every time.
 */
#include "dialogs/drukuj_opcje.h"

#include <QDir>
#include <QKeyEvent>
#include <QRadioButton>

#include "dialogs/polozenie_okna.h"
#include "dialogs/przycisk_obrazkowy.h"
#include "dialogs/wyglad_okna.h"
#include "game/raport_bledu.h"
#include "game/teksty.h"

namespace tarsel {

namespace {

constexpr int PikseleWyboru = 19;

// White captions, white round boxes with a maroon mark.
constexpr const char* StylWyboru =
    "QRadioButton { color: white; background: transparent; spacing: 8px; }"
    "QRadioButton::indicator { width: 14px; height: 14px; border: 1px solid #3A2410; border-radius: 8px;"
    " background: white; }"
    "QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5,"
    " fy: 0.5, stop: 0 #800000, stop: 0.5 #800000, stop: 0.58 white, stop: 1 white); }";

QRadioButton* Wybor(QWidget* rodzic, const char* nazwa, const char* napis, QPoint miejsce) {
  auto* r = new QRadioButton(QString::fromUtf8(napis), rodzic);
  r->setObjectName(nazwa);
  QFont f = CzcionkaPudelka();
  f.setPixelSize(PikseleWyboru);
  r->setFont(f);
  r->setStyleSheet(StylWyboru);
  // The choices never take keyboard focus, so Enter and Esc reach the box's keyPressEvent.
  r->setFocusPolicy(Qt::NoFocus);
  r->setCursor(Qt::PointingHandCursor);
  // Sized to its caption at the larger font before it is placed.
  r->adjustSize();
  r->move(miejsce);
  return r;
}

}  // namespace

TFrmDrukujOpcje::TFrmDrukujOpcje(Rozmowa& rozmowa, DrukarkaPlanszy drukarka, const QString& obrazy, QWidget* rodzic)
    : OknoPudelka(QDir(obrazy).filePath("drukuj.png"), QString::fromUtf8("Tarsel SUDOKU - Drukowanie"), rodzic),
      rozmowa_(rozmowa),
      drukarka_(std::move(drukarka)) {
  setObjectName("TFrmDrukujOpcje");
  const QDir d(obrazy);
  rbPusta_ = Wybor(this, "rbPusta", "Oryginalna plansza", {111, 43});
  rbWypelniona_ = Wybor(this, "rbWypelniona", "Wypełniona plansza", {112, 78});
  rbPusta_->setChecked(true);
  rbPusta_->setAccessibleDescription(QString::fromUtf8("Drukuje planszę z samymi cyframi początkowymi."));
  rbWypelniona_->setAccessibleDescription(QString::fromUtf8("Drukuje planszę razem z cyframi wpisanymi przez gracza."));
  // Strip pictures: normal at offset 0, highlighted at OffsetPrzyciskuDrukuNa, 35 pixels lower.
  auto* drukuj = PrzyciskZPaska(this, "pnlDrukuj", QRect({15, 127}, RozmiarPrzyciskuDruku),
                                d.filePath("drukuj_drukuj.png"), 0, OffsetPrzyciskuDrukuNa);
  Opisz(drukuj, "Drukuj", "Otwiera okno drukowania z wybraną planszą. Klawisz Enter.");
  connect(drukuj, &QAbstractButton::clicked, this, &TFrmDrukujOpcje::Drukuj);
  auto* wyjdz = PrzyciskZPaska(this, "btnWyjdz", QRect({214, 127}, RozmiarPrzyciskuDruku),
                               d.filePath("drukuj_wyjdz.png"), 0, OffsetPrzyciskuDrukuNa);
  Opisz(wyjdz, "Wyjdź", "Zamyka okno bez drukowania. Klawisz Esc.");
  connect(wyjdz, &QAbstractButton::clicked, this, &QDialog::reject);
}

void TFrmDrukujOpcje::Drukuj() {
  // The choice is read before accept closes the box.
  const bool czysta = rbPusta_->isChecked();
  // Stays Anulowana when the print gives no result, so no failure message is added to an error
  // RaportBledu already reports.
  WynikDruku wynik = WynikDruku::Anulowana;
  RaportBledu(rozmowa_, [&] {
    if (drukarka_) wynik = drukarka_(czysta, this);
  });
  accept();
  // Shown after accept, so the message does not appear over the options box.
  if (wynik == WynikDruku::Nieudana) rozmowa_.PokazKomunikat(std::string(teksty::DrukNieudany), ZnakBlad);
}

void TFrmDrukujOpcje::keyPressEvent(QKeyEvent* e) {
  // Esc and the A key leave without printing; any other key goes to the box's own handling.
  if (e->key() == Qt::Key_Escape || KlawiszLitery(e, 'a'))
    reject();
  else if (KlawiszEnter(e->key()))
    Drukuj();
  else
    OknoPudelka::keyPressEvent(e);
}

void TFrmDrukujOpcje::showEvent(QShowEvent* e) {
  OknoPudelka::showEvent(e);
  // Positioned after the base show, over the main window.
  UmiescNadOknem(*this);
}

void PokazDrukujOpcje(Rozmowa& rozmowa, DrukarkaPlanszy drukarka, const QString& obrazy, QWidget* rodzic) {
  TFrmDrukujOpcje okno(rozmowa, std::move(drukarka), obrazy, rodzic);
  okno.exec();
}

}  // namespace tarsel
