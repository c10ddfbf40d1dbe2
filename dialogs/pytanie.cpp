/*
 * Builds the yes/cancel box: a shadow label, the text label two pixels left of it, and two picture
 * buttons. Clicks and keys all end in Odpowiedz, which records the answer and closes the dialog
 * with accept for yes or reject otherwise.
 */
#include "dialogs/pytanie.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>

#include "dialogs/przycisk_obrazkowy.h"
#include "dialogs/wyglad_okna.h"

namespace tarsel {

namespace {

constexpr QRect MiejsceTak{16, 127, 185, 35};
constexpr QRect MiejsceAnuluj{216, 127, 185, 35};
constexpr QRect MiejscePytania{30, 48, 361, 65};
constexpr QRect MiejsceCienia{32, 48, 361, 65};

}  // namespace

TPytanieTakAnuluj::TPytanieTakAnuluj(const QString& obrazy, QWidget* rodzic)
    : OknoPudelka(QDir(obrazy).filePath("pytanie.png"), QString::fromUtf8("Tarsel SUDOKU - Pytanie"), rodzic) {
  const QDir d(obrazy);
  // The shadow is added first, so the text label lies above it.
  lbl2_ = DodajNapis("lbl2", KolorCienia);
  lbl2_->setGeometry(MiejsceCienia);
  lbl1_ = DodajNapis("lbl1", KolorTekstu);
  lbl1_->setGeometry(MiejscePytania);
  // Only highlight pictures are given; at rest the background shows the buttons.
  auto* tak = new PrzyciskObrazkowy(this, MiejsceTak, QPixmap(d.filePath("pytanie_tak.png")));
  tak->setObjectName("przTak");
  Opisz(tak, "Tak", "Odpowiada tak. Klawisz Enter lub T.");
  connect(tak, &QAbstractButton::clicked, this, [this] { Odpowiedz(OdpowiedzTak); });
  auto* anuluj = new PrzyciskObrazkowy(this, MiejsceAnuluj, QPixmap(d.filePath("pytanie_anuluj.png")));
  anuluj->setObjectName("przAnuluj");
  Opisz(anuluj, "Anuluj", "Odpowiada nie i zamyka pytanie. Klawisz Esc lub A.");
  connect(anuluj, &QAbstractButton::clicked, this, [this] { Odpowiedz(OdpowiedzAnuluj); });
}

// Both labels get the same text so that the shadow matches it.
void TPytanieTakAnuluj::Ustaw(std::string_view pytanie) {
  const QString tekst = TekstPudelka(pytanie);
  lbl1_->setText(tekst);
  lbl2_->setText(tekst);
}

void TPytanieTakAnuluj::Odpowiedz(int odpowiedz) {
  // Stored before closing, so OdpowiedzPytania is right once exec returns.
  odpowiedz_ = odpowiedz;
  if (odpowiedz == OdpowiedzTak)
    accept();
  else
    reject();
}

void TPytanieTakAnuluj::keyPressEvent(QKeyEvent* e) {
  // Cancel keys are checked before accept keys; any other key goes to the base class.
  if (e->key() == Qt::Key_Escape || KlawiszLitery(e, 'a'))
    Odpowiedz(OdpowiedzAnuluj);
  else if (KlawiszEnter(e->key()) || KlawiszLitery(e, 't'))
    Odpowiedz(OdpowiedzTak);
  else
    OknoPudelka::keyPressEvent(e);
}

}  // namespace tarsel
